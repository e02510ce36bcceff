#pragma once

// A book's month-by-month table opened from its statements menu over a few
// journal lines typed straight into the journal grid, and its buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "common/number_text.h"
#include "controls/form.h"
#include "shell/close_box.h"
#include "statements/account_files.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "statements/trend_table.h"
#include "support/data_folder.h"
#include "support/journal_builder.h"
#include "support/both_books.h"
#include "support/statement_test.h"

namespace ledgerdesk::testing {

class TrendTest : public StatementTest {
 protected:
  // Writes the lines into the book's journal from row 1 on.
  void Post(Book book, const std::vector<JournalLine>& lines) { PostAll(book, lines); }

  // The saved account file, then the statements menu's month-by-month button.
  void Open(Book book) {
    data.Write(PLAccountFileName(book), FileText(PLAccountLines(book)));
    Reopen(book);
  }
  void Reopen(Book book) {
    if (book == Book::Plain) {
      app.screen<Form9>().Show();
      app.screen<Form9>().Command3.Click();
    } else {
      app.screen<Form26>().Show();
      app.screen<Form26>().Command3.Click();
    }
  }

  Form& TrendForm(Book book) {
    return book == Book::Plain ? static_cast<Form&>(app.screen<Form8>()) : app.screen<Form31>();
  }
  Grid& Table(Book book) {
    return book == Book::Plain ? app.screen<Form8>().MSFlexGrid1 : app.screen<Form31>().MSFlexGrid1;
  }

  // Quarter 1 .. 4, by its own button.
  void PressQuarter(Book book, int quarter) {
    if (book == Book::Plain) {
      Form8& form = app.screen<Form8>();
      CommandButton* buttons[] = {&form.Command1, &form.Command4, &form.Command2, &form.Command5};
      buttons[quarter - 1]->Click();
    } else {
      Form31& form = app.screen<Form31>();
      CommandButton* buttons[] = {&form.Command1, &form.Command4, &form.Command2, &form.Command5};
      buttons[quarter - 1]->Click();
    }
  }
  void PressQuarters(Book book, int upTo) {
    for (int quarter = 1; quarter <= upTo; ++quarter) PressQuarter(book, quarter);
  }
  void PressMenu(Book book) {
    if (book == Book::Plain) {
      app.screen<Form8>().Command3.Click();
    } else {
      app.screen<Form31>().Command3.Click();
    }
  }

  // The text of line `row` in month 1 .. 12, and the same read as a number.
  const std::string& Month(Book book, int row, int month) {
    return Table(book).TextMatrix(row, TrendMonthColumn(book, month));
  }
  std::int32_t MonthValue(Book book, int row, int month) {
    return ToInt32(Month(book, row, month));
  }
};

// Runs a test for each book.
class TrendBookTest : public TrendTest, public ::testing::WithParamInterface<Book> {};

}  // namespace ledgerdesk::testing
