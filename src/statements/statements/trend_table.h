#pragma once

#include <string_view>
#include <vector>

#include "books/book.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// How a book's month-by-month table is drawn: code and name, the book's
// hidden class column where it has one, the twelve months, then the legend's
// name and code. Both name columns have room for the longest line name.
struct TrendTableLayout {
  bool classColumn;                   // the hidden tax-class column after the name
  std::string_view legendCodeHeader;  // the header of the legend's code column
  int monthWidth;                     // each month's width
  std::vector<int> otherWidths;       // code, name, (class), legend name, legend code
  // Whether a later quarter's first month of the journal lines is written as
  // bare digits ("-1500") rather than an AmountFormat text, as the plain
  // table always has; the next quarter reads both alike.
  bool bareLaterFirstMonth;

  // The column of month 1 .. 12.
  int MonthColumn(int month) const;
};

const TrendTableLayout& PlainTrendTable();
const TrendTableLayout& TaxedTrendTable();

// What the statements menu writes into the cells of a month-by-month table
// besides the account file: the header row and the legend columns at the
// right (the fixed lines' names, every line's code "700" … "930"). The month
// columns and the legend names of the user-named lines are left as they are.
void WriteTrendTableFrame(CellTable& table, Book book);

// The width of each column of a book's table in twips, column 0 first.
std::vector<int> TrendColumnWidths(Book book);

// The column of month 1 .. 12 in a book's table: the plain table has its
// months right after code and name, the taxed one after its class column too.
int TrendMonthColumn(Book book, int month);

// The twelve month columns of a book's table, January first.
std::vector<int> TrendMonthColumns(Book book);

}  // namespace ledgerdesk
