#include "support/fuzz_book.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "books/grid_file.h"
#include "books/journal_layout.h"
#include "books/tax_rate_file.h"
#include "platform/code_page.h"
#include "platform/text_file.h"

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

// A file's text as ReadText gives it: "" for a missing file.
std::string TextOf(const std::optional<std::string_view>& bytes) {
  return bytes ? Cp932ToUtf8(*bytes) : std::string();
}

// The rows of a journal that holds the text's lines: the header and one row
// per line, at most the journal's 6,000. The rows a full journal has beyond
// them would stay empty, and an empty row is no entry; leaving them out
// spares each input the making of 60,000 empty cells.
int JournalRowsFor(std::string_view text) {
  int lines = 0;
  ForEachLine(text, [&lines](std::string_view) { ++lines; });
  return std::min(kJournalRows, lines + 1);
}

}  // namespace

void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** %s\n", what.c_str());
  std::abort();
}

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

FuzzBook::FuzzBook(const BookInput& input)
    : state(input.book(), JournalRowsFor(TextOf(input.journal))),
      openingBalanceText(TextOf(input.openingBalances)),
      plAccountText(TextOf(input.plAccounts)),
      rateText(TextOf(input.rate.value_or("10\r\n"))) {
  PasteGridFileText(state.journal, TextOf(input.journal));
  PasteGridFileText(state.tables.plAccounts, plAccountText);
  PasteGridFileText(state.tables.openingBalances, openingBalanceText);
}

RateReader FuzzBook::Rate() const {
  return [this] { return TaxRateOfText(rateText, "rate"); };
}

}  // namespace ledgerdesk::fuzz
