#pragma once

// A small book for the ledger tests: journal lines written straight into the
// journal screen's grid, opening balances into the account screen's grid, and
// the ledger screen's rows read back.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "books/journal_layout.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "books/account_tables.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "support/data_folder.h"
#include "support/both_books.h"
#include "support/journal_builder.h"
#include "support/rate_not_set_text.h"

namespace ledgerdesk::testing {

using Cells = std::vector<std::string>;

class LedgerBookTest : public AppTest {
 protected:
  Grid& Journal(Book book) {
    return book == Book::Plain ? app.screen<form2>().MSFlexGrid1 : app.screen<Form24>().MSFlexGrid1;
  }

  // Writes the line, names and description too, into its own row.
  void Post(Book book, const JournalLine& line) {
    PostNamedLine(Journal(book), book, line.row, line);
  }

  void Post(Book book, const std::vector<JournalLine>& lines) {
    for (const JournalLine& line : lines) Post(book, line);
  }

  Grid& Opening(Book book) {
    return book == Book::Plain ? app.screen<Form6>().MSFlexGrid1 : app.screen<Form20>().MSFlexGrid1;
  }

  const OpeningBalanceLayout& OpeningLayout(Book book) {
    return book == Book::Plain ? PlainOpeningBalances() : TaxedOpeningBalances();
  }

  // Types an opening balance into the account table as registration does.
  void SetOpening(Book book, const std::string& code, const std::string& amount) {
    const auto cell = OpeningBalanceCell(OpeningLayout(book), OpeningLayout(book).amountCodes,
                                         code, BalanceSheetField::Amount);
    ASSERT_TRUE(cell) << code;
    Opening(book).setTextMatrix(cell->row, cell->col, amount);
  }

  void SetRate(const std::string& percent) { data.Write("data03zei.txt", percent + "\r\n"); }

  Grid& LedgerGrid(Book book) {
    return book == Book::Plain ? app.screen<Form3>().MSFlexGrid1 : app.screen<Form25>().MSFlexGrid1;
  }
  TextBox& CodeBox(Book book) {
    return book == Book::Plain ? app.screen<Form3>().Text1 : app.screen<Form25>().Text1;
  }
  Label& NameLabel(Book book) {
    return book == Book::Plain ? app.screen<Form3>().Label4 : app.screen<Form25>().Label4;
  }

  // Types the code and presses the screen's OK.
  void ListAccount(Book book, const std::string& code) {
    CodeBox(book).setText(code);
    if (book == Book::Plain) {
      app.screen<Form3>().Command1.Click();
    } else {
      app.screen<Form25>().Command1.Click();
    }
  }

  void Clear(Book book) {
    if (book == Book::Plain) {
      app.screen<Form3>().Command3.Click();
    } else {
      app.screen<Form25>().Command2.Click();
    }
  }

  Cells Row(Book book, int row) {
    const Grid& grid = LedgerGrid(book);
    Cells cells;
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
    return cells;
  }

  // Every row of the ledger grid, the header included.
  std::vector<Cells> AllRows(Book book) {
    std::vector<Cells> rows;
    for (int row = 0; row < LedgerGrid(book).Rows(); ++row) rows.push_back(Row(book, row));
    return rows;
  }

  // A listed row in the plain column order: date, no, other account,
  // description, debit, credit, balance (the taxed class left out).
  Cells Listed(Book book, int row) {
    Cells cells = Row(book, row);
    if (book == Book::Plain) {
      cells.pop_back();  // the hidden spare column
    } else {
      cells.erase(cells.begin() + 3);
    }
    return cells;
  }

  // The taxed row's class cell.
  std::string ClassOf(int row) { return LedgerGrid(Book::Taxed).TextMatrix(row, 3); }

  bool ShowedInputError() const {
    return ShowedOnly("エラーが発生しました。入力を間違えている可能性があります");
  }
  // The box of a taxed rate file that gives no rate, saying where it is set.
  bool ShowedRateNotSet() const { return ShowedOnly(kRateNotSetText); }
  bool ShowedOnly(std::string_view text) const {
    return desktop.Messages().size() == 1 && desktop.Messages()[0].text == text &&
           desktop.Messages()[0].title == "ソラミ会計";
  }
};

}  // namespace ledgerdesk::testing
