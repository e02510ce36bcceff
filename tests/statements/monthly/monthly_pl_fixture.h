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

namespace ledgerdesk::testing {

using Amounts = std::vector<std::string>;

// Lines 1-24 with `filled` set, every other computed line 1-21 "0" and lines
// 22-24 empty.
inline Amounts Lines(std::initializer_list<std::pair<int, const char*>> filled) {
  Amounts amounts(24, "");
  for (int line = 1; line <= 21; ++line) amounts[static_cast<std::size_t>(line - 1)] = "0";
  for (const auto& [line, text] : filled) amounts[static_cast<std::size_t>(line - 1)] = text;
  return amounts;
}

class MonthlyPLTest : public AppTest {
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

  void WriteRate(const std::string& line) { data.Write("data03zei.txt", line + "\r\n"); }

  // Writes journal line `row` as the journal screens do.
  void Post(Book book, int row, const JournalLine& line) {
    PostLine(app.book(book).journal, book, row, line);
  }
  // Writes the lines into rows 1, 2, ...
  void PostAll(Book book, const std::vector<JournalLine>& lines) {
    PostLines(app.book(book).journal, book, lines);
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
  Amounts AmountsOf(Book book) {
    Amounts amounts;
    for (int r = 1; r <= 24; ++r) amounts.push_back(Statement(book).TextMatrix(r, AmountCol(book)));
    return amounts;
  }
  // Posts, presses the month and answers the amounts; no message expected.
  Amounts Compute(Book book, int month, const std::vector<JournalLine>& lines) {
    PostAll(book, lines);
    PressMonth(book, month);
    EXPECT_TRUE(desktop.Messages().empty());
    return AmountsOf(book);
  }

  static std::vector<std::string> AllCells(const Grid& grid) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.Rows(); ++r) {
      for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
    }
    return cells;
  }

  void ExpectOneInputError() {
    ExpectOneMessage("エラーが発生しました。入力を間違えている可能性があります");
  }
  void ExpectOneMessage(std::string_view text) {
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, text);
    EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  }
};

}  // namespace ledgerdesk::testing
