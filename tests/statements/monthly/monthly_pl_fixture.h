#pragma once

// A book's monthly statements opened from its statements menu over the saved
// account files, with journal lines typed straight into the book's journal
// grid, for the tests of the month buttons.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/month_buttons.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "statements/account_files.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "support/data_folder.h"
#include "support/journal_builder.h"
#include "support/statement_test.h"

namespace ledgerdesk::testing {

class MonthlyPLTest : public StatementTest {
 protected:
  // The saved account files, the rate "8", and the book's statements menu's
  // monthly button pressed.
  void Open(Book book) {
    data.Write(PLAccountFileName(book), FileText(PLAccountLines(book)));
    data.Write(OpeningBalanceFileName(book), FileText(OpeningBalanceLines(book)));
    WriteRate("8");
    if (book == Book::Plain) {
      app.screen<Form9>().Show();
      app.screen<Form9>().Command2.Click();
    } else {
      app.screen<Form26>().Show();
      app.screen<Form26>().Command2.Click();
    }
  }

  void PressMonth(Book book, int month) { testing::MonthlyPLButton(app, book, month).Click(); }

  Grid& Statement(Book book) {
    return book == Book::Plain ? app.screen<Form5>().MSFlexGrid1 : app.screen<Form29>().MSFlexGrid1;
  }
  static int AmountCol(Book book) { return book == Book::Plain ? 2 : 3; }
  Label& MonthLabel(Book book) {
    return book == Book::Plain ? app.screen<Form5>().Label4 : app.screen<Form29>().Label3;
  }
  // Each month's income as handed over to the book's balance sheet.
  const MonthIncomes& Incomes(Book book) { return app.book(book).monthIncomes.Get(); }
  Label& Hint(Book book) {
    return book == Book::Plain ? app.screen<Form12>().Label14 : app.screen<Form30>().Label14;
  }
  // The hidden label that mirrors month m's slot.
  Label& SlotLabel(Book book, int month) {
    if (book == Book::Plain) {
      Form12& f = app.screen<Form12>();
      const std::array<Label*, 12> labels = {&f.Label2, &f.Label3, &f.Label4,  &f.Label5,
                                             &f.Label6, &f.Label7, &f.Label8,  &f.Label9,
                                             &f.Label10, &f.Label11, &f.Label12, &f.Label13};
      return *labels[static_cast<std::size_t>(month - 1)];
    }
    Form30& f = app.screen<Form30>();
    const std::array<Label*, 12> labels = {&f.Label15, &f.Label3, &f.Label4,  &f.Label5,
                                           &f.Label6,  &f.Label7, &f.Label8,  &f.Label9,
                                           &f.Label10, &f.Label11, &f.Label12, &f.Label13};
    return *labels[static_cast<std::size_t>(month - 1)];
  }

  // The amount column of lines 1-24.
  Amounts AmountsOf(Book book) { return ColumnCells(Statement(book), AmountCol(book), 1, 24); }
  // Posts, presses the month and answers the amounts; no message expected.
  Amounts Compute(Book book, int month, const std::vector<JournalLine>& lines) {
    PostAll(book, lines);
    PressMonth(book, month);
    EXPECT_TRUE(desktop.Messages().empty());
    return AmountsOf(book);
  }
};

}  // namespace ledgerdesk::testing
