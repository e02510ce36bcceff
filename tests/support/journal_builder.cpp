/*
 * Writes journal lines into a cell table at the column positions of the book's layout, taken from
 * PartsOf(book).journal. The Grid overloads forward to the grid's cells. TinyJournal builds a
 * table of full journal size with the layout's headers in row 0 and fills in any missing names.
 */
#include "support/journal_builder.h"

#include "books/book_parts.h"

namespace ledgerdesk::testing {
namespace {

// The row of each line: its own, or the one after the line before.
template <typename Write>
void EachRow(const std::vector<JournalLine>& lines, const Write& write) {
  int row = 0;
  for (const JournalLine& line : lines) {
    // A row of 0 or less follows the previous row. For example, rows {0, 5, 0} land on 1, 5 and 6,
    // so lines with no row start at row 1, below the header.
    row = line.row > 0 ? line.row : row + 1;
    write(row, line);
  }
}

}  // namespace

void PostLine(CellTable& journal, Book book, int row, const JournalLine& line) {
  const JournalLayout& layout = PartsOf(book).journal;
  // The voucher number is the row number written as text.
  journal.setTextMatrix(row, layout.voucherNo, std::to_string(row));
  journal.setTextMatrix(row, layout.entryDate, line.date);
  journal.setTextMatrix(row, layout.debitCode, line.debit);
  journal.setTextMatrix(row, layout.creditCode, line.credit);
  journal.setTextMatrix(row, layout.amount, line.amount);
  // A negative debitTaxClass column marks a layout without tax classes; the credit class is
  // written under the same check.
  if (layout.debitTaxClass >= 0) {
    journal.setTextMatrix(row, layout.debitTaxClass, line.debitClass);
    journal.setTextMatrix(row, layout.creditTaxClass, line.creditClass);
  }
}

void NameLine(CellTable& journal, Book book, int row, const JournalLine& line) {
  const JournalLayout& layout = PartsOf(book).journal;
  journal.setTextMatrix(row, layout.debitName, line.debitName);
  journal.setTextMatrix(row, layout.creditName, line.creditName);
  journal.setTextMatrix(row, layout.description, line.description);
}

void PostNamedLine(CellTable& journal, Book book, int row, const JournalLine& line) {
  PostLine(journal, book, row, line);
  NameLine(journal, book, row, line);
}

void PostLines(CellTable& journal, Book book, const std::vector<JournalLine>& lines) {
  EachRow(lines, [&](int row, const JournalLine& line) { PostLine(journal, book, row, line); });
}

void PostLine(Grid& journal, Book book, int row, const JournalLine& line) {
  PostLine(journal.Cells(), book, row, line);
}

void NameLine(Grid& journal, Book book, int row, const JournalLine& line) {
  NameLine(journal.Cells(), book, row, line);
}

void PostNamedLine(Grid& journal, Book book, int row, const JournalLine& line) {
  PostNamedLine(journal.Cells(), book, row, line);
}

void PostLines(Grid& journal, Book book, const std::vector<JournalLine>& lines) {
  PostLines(journal.Cells(), book, lines);
}

Grid MakeJournalGrid(const JournalLayout& layout, std::string name) {
  return Grid(std::move(name), kJournalRows, layout.Cols());
}

TinyJournal::TinyJournal(Book book, const std::vector<JournalLine>& lines)
    : CellTable("MSFlexGrid1", kJournalRows, PartsOf(book).journal.Cols()) {
  const std::vector<JournalColumn>& columns = PartsOf(book).journal.columns;
  for (std::size_t col = 0; col < columns.size(); ++col) {
    setTextMatrix(0, static_cast<int>(col), std::string(columns[col].header));
  }
  EachRow(lines, [&](int row, const JournalLine& line) {
    JournalLine named = line;
    // Empty names become the fixed prefix followed by the line's code, and an empty description
    // gets a fixed text, so every posted row has names beside its codes.
    if (named.debitName.empty()) named.debitName = "科目" + line.debit;
    if (named.creditName.empty()) named.creditName = "科目" + line.credit;
    if (named.description.empty()) named.description = "摘要";
    PostNamedLine(*this, book, row, named);
  });
}

}  // namespace ledgerdesk::testing
