#pragma once

// What the statement targets share: an input split into a book's data files,
// the book opened as the user opens it, and the checks that every press must
// pass.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "books/book.h"
#include "platform/grid.h"
#include "support/recording_desktop.h"

namespace ledgerdesk::fuzz {

// A statement target's input: two choice bytes, then the book's files, each
// after the one before it behind a 0x1E byte:
//   journal 0x1E opening balances 0x1E rate 0x1E profit-and-loss accounts
// A file the input does not reach is not written, except the rate, which is
// then "10" so that the taxed computations get past it.
struct BookInput {
  std::uint8_t choice = 0;  // bit 0: the taxed book; the other bits are the target's
  std::uint8_t detail = 0;  // the target's: a month, an account...
  std::string_view journal;
  std::optional<std::string_view> openingBalances;
  std::optional<std::string_view> rate;
  std::optional<std::string_view> plAccounts;

  Book book() const { return (choice & 1) != 0 ? Book::Taxed : Book::Plain; }
};

// Inputs shorter than the two choice bytes are none.
std::optional<BookInput> SplitBookInput(const std::uint8_t* data, std::size_t size);

// Writes the input's files into the data folder, opens the book from the
// edition screen and presses its menu's statements button, which loads the
// journal into the journal screen and shows the statements menu. Aborts if
// any of it shows a message: none of it may fail on the files' content.
void OpenBook(App& app, testing::RecordingDesktop& desktop, const BookInput& input);

// The statements menu's button of the annual statements (1), the monthly
// ones (2) or the month-by-month table (3), which prepares them from the
// files. Aborts if it shows a message.
void OpenStatement(App& app, testing::RecordingDesktop& desktop, Book book, int menuButton);

// Every cell of a grid with its shape, to see whether a press changed it.
std::vector<std::string> Snapshot(const Grid& grid);

// Runs one press. Aborts, naming the press, if it shows a message other than
// the input-error message or one of `refusals`, or more than one, or if it
// shows one and `statement` changed all the same. Returns whether the press
// went through without a message.
bool Press(testing::RecordingDesktop& desktop, const char* what, const Grid& statement,
           std::initializer_list<std::string_view> refusals, const std::function<void()>& press);

// Reports a broken property and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace ledgerdesk::fuzz
