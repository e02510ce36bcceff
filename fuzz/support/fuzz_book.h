#pragma once

// What the statement and ledger targets share: an input split into a book's
// data files, the book's state read from them as the program reads its
// files, and the checks every press must pass. The targets press the
// statements and ledgers of the book's state (statements/book_statements.h)
// without any screen.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "books/book.h"
#include "books/book_state.h"
#include "common/errors.h"
#include "statements/statement_inputs_of.h"

namespace ledgerdesk::fuzz {

// A target's input: two choice bytes, then the book's files, each after the
// one before it behind a 0x1E byte:
//   journal 0x1E opening balances 0x1E rate 0x1E profit-and-loss accounts
// A file the input does not reach is missing, except the rate, which is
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

// Reports a broken property and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

// Inputs shorter than the two choice bytes are none.
std::optional<BookInput> SplitBookInput(const std::uint8_t* data, std::size_t size);

// A book as the program holds it once the edition screen has opened it: its
// state, with the journal's cells as the journal is loaded (up to the last
// line of the file: the empty rows after it hold no entry) and the account
// tables (their defaults with the files pasted over them); and the files'
// texts as the statements menu and the presses read them again. Every file
// is code page 932 turned into the program's text, as its reader turns it.
struct FuzzBook {
  explicit FuzzBook(const BookInput& input);

  Book book() const { return state.book; }
  // The rate file as every press reads it.
  RateReader Rate() const;

  BookState state;
  std::string openingBalanceText;  // "" where the file is missing
  std::string plAccountText;
  std::string rateText;
};

// Runs one press as its screen runs it. A LedgerError is the press's
// refusal of what it cannot read and answers false; any other error is a
// fault of the program and stops the target.
template <typename Compute>
bool Computes(const char* what, const Compute& compute) {
  try {
    compute();
    return true;
  } catch (const LedgerError&) {
    return false;
  } catch (const std::exception& error) {
    Fail(std::string(what) + " threw what no press may: " + error.what());
  }
  return false;
}

}  // namespace ledgerdesk::fuzz
