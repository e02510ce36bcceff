#pragma once

// A small landlord's books for the annual statement tests: the saved account
// tables, the opening balances as the account screen holds them, a few
// journal lines typed straight into the journal grid, and the statements
// menu's annual button pressed.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "books/journal_layout.h"
#include "books/account_tables.h"
#include "common/account_code.h"
#include "setup/form20.h"
#include "setup/form6.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "support/data_folder.h"
#include "support/journal_builder.h"
#include "support/statement_test.h"

namespace ledgerdesk::testing {

class AnnualStatementTest : public StatementTest {
 protected:
  CellTable& Journal(Book book) { return app.book(book).journal; }
  Grid& Opening(Book book) {
    return ScreensOf(book).openingBalances(app);
  }
  const OpeningBalanceLayout& OpeningLayout(Book book) {
    return PartsOf(book).openingBalances;
  }
  Grid& PL(Book book) {
    return book == Book::Plain ? app.screen<Form10>().MSFlexGrid1 : app.screen<Form27>().MSFlexGrid1;
  }
  Grid& Sheet(Book book) {
    return book == Book::Plain ? app.screen<Form11>().MSFlexGrid1 : app.screen<Form28>().MSFlexGrid1;
  }
  int PLAmount(Book book) { return book == Book::Plain ? 2 : 3; }
  // Line 21 of the profit and loss showing `income` as its presses leave
  // it: the cell, and the income they hand over (BookState::annualIncome).
  void ShowIncome(Book book, const std::string& income) {
    PL(book).setTextMatrix(21, PLAmount(book), income);
    app.book(book).annualIncome.Set(income);
  }
  int LeftAmount(Book book) { return book == Book::Plain ? 2 : 3; }
  int RightAmount(Book book) { return book == Book::Plain ? 5 : 7; }

  // The account files as the account screens save them when set up fresh.
  void SaveAccountFiles(Book book) {
    const PLAccountLayout& pl = PartsOf(book).plAccounts;
    CellTable plGrid("MSFlexGrid1", kPLAccountRows, pl.Cols());
    WritePLAccountDefaults(plGrid, pl);
    SaveGridFile(plGrid, app.Path(PartsOf(book).files.plAccounts));
    SaveGridFile(Opening(book), app.Path(PartsOf(book).files.openingBalances));
  }

  // The two sides of the opening balance sheet.
  static constexpr AccountTable kAssets = AccountTable::BalanceSheetLeft;
  static constexpr AccountTable kLiabilities = AccountTable::BalanceSheetRight;

  // An opening balance of a row of the assets or of the liabilities and
  // capital, on the account screen.
  void SetOpening(Book book, AccountTable side, int row, const std::string& amount) {
    const BalanceSheetSide& columns =
        side == kAssets ? OpeningLayout(book).left : OpeningLayout(book).right;
    Opening(book).setTextMatrix(row, columns.amount, amount);
  }

  void PrepareAnnual(Book book) {
    if (book == Book::Plain) {
      app.screen<Form9>().Command1.Click();
    } else {
      app.screen<Form26>().Command1.Click();
    }
  }
  void ComputePL(Book book) {
    if (book == Book::Plain) {
      app.screen<Form10>().Command1.Click();
    } else {
      app.screen<Form27>().Command1.Click();
    }
  }
  void ComputeSheet(Book book) {
    if (book == Book::Plain) {
      app.screen<Form11>().Command1.Click();
    } else {
      app.screen<Form28>().Command1.Click();
    }
  }
  void ChooseDeduction(Book book, int item) {
    ListBox& list = book == Book::Plain ? app.screen<Form10>().List1 : app.screen<Form27>().List1;
    list.setListIndex(item);
    list.Click();
  }

  // The amount column of lines 1-24 of the profit and loss.
  std::vector<std::string> PLAmounts(Book book) { return ColumnCells(PL(book), PLAmount(book), 1, 24); }
  // A balance column of rows 1-25.
  std::vector<std::string> Balances(Book book, bool left) {
    return ColumnCells(Sheet(book), left ? LeftAmount(book) : RightAmount(book), 1, 25);
  }
};

}  // namespace ledgerdesk::testing
