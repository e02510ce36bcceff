#pragma once

#include <array>
#include <string_view>

#include "books/account_tables.h"
#include "books/book.h"
#include "books/journal_layout.h"

namespace ledgerdesk {

// A book's data files, named as the program writes them; App::Path maps them
// onto this machine.
struct BookFiles {
  std::string_view journal;          // the stored journal
  std::string_view voucherNo;        // the next entry number
  std::string_view openingBalances;  // the opening balance sheet
  std::string_view plAccounts;       // the profit-and-loss account list
  // The consumption-tax rate; "" where the book keeps none.
  std::string_view taxRate;
  std::string_view userName;         // shared by both books
};

// What a book is made of, apart from its screens: its files, the layouts of
// its journal and its two account tables, and the words its journal screen
// uses for an entry it refuses.
struct BookParts {
  Book book;
  BookFiles files;
  const JournalLayout& journal;
  const OpeningBalanceLayout& openingBalances;
  const PLAccountLayout& plAccounts;
  // The red message for the first entry field that fails: date, debit code,
  // credit code, amount.
  std::array<std::string_view, 4> entryFieldMessages;
  // What its journal screen says of a typed line it could not register
  // (a number or line that cannot be read).
  std::string_view lineRefused;
  // Whether the book keeps consumption tax: tax classes on its journal lines
  // and accounts, a rate, and accounts of its own for the tax.
  bool keepsTax;
  // Whether a recalled entry is corrected through the registration itself
  // (the plain book's one "ＯＫ"); otherwise a registration is refused while
  // a correction is pending, which has its own call (the taxed "修正OK").
  bool correctsThroughRegistration;
};

// The parts of a book. This is the one place that tells the two books apart;
// everything else asks it.
const BookParts& PartsOf(Book book);

}  // namespace ledgerdesk
