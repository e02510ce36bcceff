#include "support/fuzz_book.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/book_screens.h"
#include "app/screen.h"
#include "books/book_parts.h"
#include "platform/text_file.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"

namespace ledgerdesk::fuzz {
namespace {

constexpr char kFileSeparator = '\x1E';

// The next file of the input, or none when the input ended before it.
std::optional<std::string_view> NextFile(std::optional<std::string_view>& rest) {
  if (!rest) return std::nullopt;
  const std::string_view all = *rest;
  const std::size_t end = all.find(kFileSeparator);
  if (end == std::string_view::npos) {
    rest.reset();
    return all;
  }
  rest = all.substr(end + 1);
  return all.substr(0, end);
}

void WriteIfGiven(App& app, std::string_view programPath,
                  const std::optional<std::string_view>& bytes) {
  if (bytes) ReplaceFileBytes(app.Path(programPath), *bytes);
}

std::string Describe(const std::vector<testing::RecordingDesktop::Message>& messages) {
  std::string text;
  for (const auto& message : messages) text += "\n  [" + message.title + "] " + message.text;
  return text;
}

// The statements menu's buttons 1-3.
template <typename Menu>
CommandButton& MenuButton(Menu& menu, int n) {
  const std::array<CommandButton*, 3> buttons = {&menu.Command1, &menu.Command2, &menu.Command3};
  return *buttons.at(static_cast<std::size_t>(n - 1));
}

}  // namespace

std::optional<BookInput> SplitBookInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return std::nullopt;
  BookInput input;
  input.choice = data[0];
  input.detail = data[1];
  std::optional<std::string_view> rest =
      std::string_view(reinterpret_cast<const char*>(data + 2), size - 2);
  input.journal = *NextFile(rest);
  input.openingBalances = NextFile(rest);
  input.rate = NextFile(rest);
  input.plAccounts = NextFile(rest);
  return input;
}

void OpenBook(App& app, testing::RecordingDesktop& desktop, const BookInput& input) {
  const BookFiles& files = PartsOf(input.book()).files;
  ReplaceFileBytes(app.Path(files.journal), input.journal);
  WriteIfGiven(app, files.openingBalances, input.openingBalances);
  WriteIfGiven(app, files.plAccounts, input.plAccounts);
  ReplaceFileBytes(app.Path(files.taxRate.empty() ? PartsOf(Book::Taxed).files.taxRate
                                                  : files.taxRate),
                   input.rate.value_or("10\r\n"));
  if (input.book() == Book::Plain) {
    app.screen<Form17>().Command1.Click();
    app.screen<Form13>().Command3.Click();
  } else {
    app.screen<Form17>().Command2.Click();
    app.screen<Form19>().Command4.Click();
  }
  if (!desktop.Messages().empty()) {
    Fail("opening the book showed a message:" + Describe(desktop.Messages()));
  }
}

void OpenStatement(App& app, testing::RecordingDesktop& desktop, Book book, int menuButton) {
  CommandButton& button = book == Book::Plain ? MenuButton(app.screen<Form9>(), menuButton)
                                              : MenuButton(app.screen<Form26>(), menuButton);
  button.Click();
  if (!desktop.Messages().empty()) {
    Fail("preparing the statements of menu button " + std::to_string(menuButton) +
         " showed a message:" + Describe(desktop.Messages()));
  }
}

std::vector<std::string> Snapshot(const Grid& grid) {
  std::vector<std::string> cells;
  cells.reserve(static_cast<std::size_t>(grid.Rows()) * static_cast<std::size_t>(grid.Cols()) + 1);
  cells.push_back(std::to_string(grid.Rows()) + "x" + std::to_string(grid.Cols()));
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
  }
  return cells;
}

bool Press(testing::RecordingDesktop& desktop, const char* what, const Grid& statement,
           std::initializer_list<std::string_view> refusals, const std::function<void()>& press) {
  const std::vector<std::string> before = Snapshot(statement);
  const std::size_t shownBefore = desktop.Messages().size();
  press();
  const std::vector<testing::RecordingDesktop::Message> shown(
      desktop.Messages().begin() + static_cast<std::ptrdiff_t>(shownBefore),
      desktop.Messages().end());
  if (shown.empty()) return true;
  const testing::RecordingDesktop::Message& message = shown.front();
  const bool known =
      message.title == kProductTitle &&
      (message.text == kInputErrorMessage ||
       std::find(refusals.begin(), refusals.end(), message.text) != refusals.end());
  if (shown.size() != 1 || !known) {
    Fail(std::string(what) + " showed an unexpected message:" + Describe(shown));
  }
  if (Snapshot(statement) != before) {
    Fail(std::string(what) + " was refused but changed its grid:" + Describe(shown));
  }
  return false;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** %s\n", what.c_str());
  std::abort();
}

}  // namespace ledgerdesk::fuzz
