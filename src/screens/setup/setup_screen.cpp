#include "setup/setup_screen.h"

#include <optional>
#include <system_error>

#include "app/book_screens.h"
#include "app/shown_state.h"
#include "books/book_parts.h"
#include "books/data_files.h"
#include "books/one_line_operations.h"
#include "platform/code_page.h"
#include "platform/folder_lock.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

constexpr int kPrintZoneColumns = 14;

// Where a path leads: links followed, "." and ".." and doubled separators
// gone, so that two spellings of one file compare equal. A path the system
// cannot follow (a loop of links) compares as written.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

// The data file of either book that a path chosen in the save dialog names,
// if it names one: the set-up text asks for the files by their plain names,
// so the taxed book's screen may well be used to make a plain book's file.
std::optional<std::string_view> DataFileAt(const App& app, const std::filesystem::path& chosen) {
  const std::filesystem::path target = Resolved(chosen);
  for (const std::string_view file : data_files::kEveryFile) {
    if (Resolved(app.Path(file)) == target) return file;
  }
  return std::nullopt;
}

// Whether a path chosen in the save dialog leads to the data folder's lock
// file, by whatever path (a link, another path to the same folder): it is
// the program's own file, which the running copy holds locked, never one of
// the user's.
bool IsTheFolderLock(const App& app, const std::filesystem::path& chosen) {
  return IsLockFileOf(app.Path(data_files::kFolder), chosen);
}

}  // namespace

std::string CreatedFileText(std::string_view name) {
  // Columns as the code page writes them: one per byte, so a full-width
  // character takes two and one the code page cannot hold (written as '?')
  // takes one. The next zone start always lies beyond the current column, so
  // a name that fills a zone exactly is followed by a whole zone of blanks.
  const auto columns = static_cast<int>(Utf8ToCp932(name).size());
  const int blanks = kPrintZoneColumns - columns % kPrintZoneColumns;
  std::string text(name);
  text.append(static_cast<std::size_t>(blanks), ' ');
  return text;
}

SetupScreen::SetupScreen(App& app, std::string name, Book book)
    : BookScreen(app, std::move(name), book), look_(SetupScreenLookOf(book)) {
  Dress(look_.look);
  nameShown_ = ShowAndEdit(Text1, app_.book(book).userName);
}

void SetupScreen::StoreName() { StoreUserName(); }

void SetupScreen::CreateFile() {
  const auto chosen = app_.desktop().ShowSaveDialog(std::string(kCreateFileFilter), creationPath_);
  if (!chosen) return;
  creationPath_ = *chosen;
  CreateDataFile();
  // The title names the chosen file even when it could not be written.
  setCaption(std::string(look_.createdTitle) + creationPath_.string());
}

void SetupScreen::OpenAccounts() { GoTo(look_.accounts(app_)); }

void SetupScreen::OpenAccountsStoringName() {
  look_.accounts(app_).Show();
  StoreUserName();
}

void SetupScreen::BackToMenu() { GoTo(BookMenu(app_, book_)); }

void SetupScreen::StoreUserName() {
  Told(ledgerdesk::StoreUserName(app_.book(book_), app_.Path(data_files::kUserName)));
}

void SetupScreen::CreateDataFile() {
  if (IsTheFolderLock(app_, creationPath_)) {
    app_.desktop().MsgBox("ファイル「" + creationPath_.string() +
                              "」は、同じデータフォルダーを二つのプログラムで同時に開かないための"
                              "ファイルなので、作成しませんでした。\n別の名前を指定してください。",
                          std::string(kProductTitle));
    return;
  }
  const std::optional<std::string_view> dataFile = DataFileAt(app_, creationPath_);
  if (dataFile == data_files::kUserName) {
    StoreUserName();
  } else if (dataFile) {
    // The name and its blanks would stand where the book looks for its
    // first code, number or entry.
    Told(CreateChosenFile(creationPath_, ""));
  } else {
    Told(CreateChosenFile(creationPath_, CreatedFileText(Text1.Text())));
  }
}

}  // namespace ledgerdesk
