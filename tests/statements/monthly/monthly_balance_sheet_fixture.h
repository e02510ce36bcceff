#pragma once

// The monthly balance sheets of both books over a small landlord's books:
// the saved account tables, opening balances as the account screen holds
// them, journal lines typed straight into the journal grid with their dates,
// the statements menu's monthly button pressed and a month's income handed
// over as the monthly profit and loss hands it.

#include <string>
#include <vector>

#include "support/month_buttons.h"
#include "statements/annual_statement_fixture.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"

namespace ledgerdesk::testing {

class MonthlyBalanceSheetTest : public AnnualStatementTest {
 protected:
  Form& MonthlySheetScreen(Book book) {
    return book == Book::Plain ? static_cast<Form&>(app.screen<Form12>())
                               : static_cast<Form&>(app.screen<Form30>());
  }
  Grid& MonthlySheet(Book book) {
    return book == Book::Plain ? app.screen<Form12>().MSFlexGrid1 : app.screen<Form30>().MSFlexGrid1;
  }

  // The statements menu's monthly button.
  void PrepareMonthly(Book book) {
    if (book == Book::Plain) {
      app.screen<Form9>().Command2.Click();
    } else {
      app.screen<Form26>().Command2.Click();
    }
  }

  // Each month's income as handed over to the book's balance sheet.
  const MonthIncomes& Incomes(Book book) { return app.book(book).monthIncomes.Get(); }

  // The month's income as the monthly profit and loss hands it over.
  void HandOver(Book book, int month, const std::string& income) {
    BookState& state = app.book(book);
    state.monthIncomes.Set(state.monthIncomes.Get().With(month, income));
  }

  // The month button of the balance sheet (button N is month N - 1).
  void PressMonth(Book book, int month) {
    MonthButton(book, month).Click();
  }
  CommandButton& MonthButton(Book book, int month) {
    return testing::MonthlySheetButton(app, book, month);
  }

  // A balance column of rows 1-25 of the monthly sheet.
  std::vector<std::string> MonthlyBalances(Book book, bool left) {
    return ColumnCells(MonthlySheet(book), left ? LeftAmount(book) : RightAmount(book), 1, 25);
  }
  std::string LeftCell(Book book, int row) {
    return MonthlySheet(book).TextMatrix(row, LeftAmount(book));
  }
  std::string RightCell(Book book, int row) {
    return MonthlySheet(book).TextMatrix(row, RightAmount(book));
  }
};

}  // namespace ledgerdesk::testing
