#pragma once

// What the statement tests share, over an App on a temporary data folder:
// the rate file, journal lines posted into a book's journal as the journal
// screens store them, the cells a statement shows, and the one message box
// a refusal shows.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "books/book.h"
#include "controls/grid.h"
#include "support/data_folder.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {

using Amounts = std::vector<std::string>;

// A profit and loss's lines 1-24 with `filled` set, every other computed
// line 1-21 "0" and lines 22-24 empty.
inline Amounts Lines(std::initializer_list<std::pair<int, const char*>> filled) {
  Amounts amounts(24, "");
  for (int line = 1; line <= 21; ++line) amounts[static_cast<std::size_t>(line - 1)] = "0";
  for (const auto& [line, text] : filled) amounts[static_cast<std::size_t>(line - 1)] = text;
  return amounts;
}

class StatementTest : public AppTest {
 protected:
  // The taxed book's rate file, its one line as given.
  void WriteRate(const std::string& line) { data.Write("data03zei.txt", line + "\r\n"); }

  // Writes journal line `row` of the book's journal as the journal screens do.
  void Post(Book book, int row, const JournalLine& line) {
    PostLine(app.book(book).journal, book, row, line);
  }
  // Writes the lines into rows 1, 2, ...
  void PostAll(Book book, const std::vector<JournalLine>& lines) {
    PostLines(app.book(book).journal, book, lines);
  }

  // Rows `first` to `last` of one column of a grid.
  static Amounts ColumnCells(const Grid& grid, int col, int first, int last) {
    Amounts cells;
    for (int row = first; row <= last; ++row) cells.push_back(grid.TextMatrix(row, col));
    return cells;
  }
  // Every cell of a grid, to check that nothing changed.
  static std::vector<std::string> AllCells(const Grid& grid) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.Rows(); ++r) {
      for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
    }
    return cells;
  }

  // Exactly one message box was shown, with this text, under the product's
  // title.
  void ExpectOneMessage(std::string_view text) {
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, text);
    EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  }
  void ExpectOneInputError() {
    ExpectOneMessage("エラーが発生しました。入力を間違えている可能性があります");
  }
};

}  // namespace ledgerdesk::testing
