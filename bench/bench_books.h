#pragma once

#include <string_view>

#include "app/app.h"
#include "app/book_screens.h"
#include "books/account_tables.h"
#include "books/book.h"
#include "books/book_parts.h"
#include "books/data_files.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"

namespace ledgerdesk::bench {

enum class OpeningBalances { Empty, Filled };

// The book a benchmark's argument names: 0 the plain book, 1 the taxed.
inline Book BookOfArgument(long argument) { return argument == 0 ? Book::Plain : Book::Taxed; }

// The book's name in a benchmark's label: "plain" or "taxed".
inline const char* BookLabel(Book book) { return book == Book::Plain ? "plain" : "taxed"; }

// A book's account tables stored in the data folder as the account screens
// save them: the default profit-and-loss list and the opening balance sheet,
// with an amount on every account row of both sides if asked; and the rate.
inline void StoreAccountTables(App& app, Book book, OpeningBalances balances,
                               std::string_view rate = "10") {
  const BookParts& parts = PartsOf(book);
  CellTable accounts("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
  WritePLAccountDefaults(accounts, parts.plAccounts);
  SaveGridFile(accounts, app.Path(parts.files.plAccounts));
  Grid& opening = ScreensOf(book).openingBalances(app);
  if (balances == OpeningBalances::Filled) {
    for (int row = 1; row <= 23; ++row) {
      opening.setTextMatrix(row, parts.openingBalances.left.amount, "1,000,000");
      opening.setTextMatrix(row, parts.openingBalances.right.amount, "500,000");
    }
  }
  SaveGridFile(opening, app.Path(parts.files.openingBalances));
  WriteOneLineFile(app.Path(data_files::kTaxRate), rate);
}

}  // namespace ledgerdesk::bench
