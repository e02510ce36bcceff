#include "books/book_parts.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {

void PostLine(Grid& journal, Book book, int row, const JournalLine& line) {
  const JournalLayout& layout = PartsOf(book).journal;
  journal.setTextMatrix(row, layout.voucherNo, std::to_string(row));
  journal.setTextMatrix(row, layout.entryDate, line.date);
  journal.setTextMatrix(row, layout.debitCode, line.debit);
  journal.setTextMatrix(row, layout.creditCode, line.credit);
  journal.setTextMatrix(row, layout.amount, line.amount);
  if (layout.debitTaxClass >= 0) {
    journal.setTextMatrix(row, layout.debitTaxClass, line.debitClass);
    journal.setTextMatrix(row, layout.creditTaxClass, line.creditClass);
  }
}

TinyJournal::TinyJournal(Book book, const std::vector<JournalLine>& lines)
    : Grid("MSFlexGrid1", kJournalRows, PartsOf(book).journal.Cols()) {
  const JournalLayout& layout = PartsOf(book).journal;
  Grid& grid = *this;
  LayOutJournalGrid(grid, layout);
  int row = 0;
  for (const JournalLine& line : lines) {
    row = line.row > 0 ? line.row : row + 1;
    PostLine(grid, book, row, line);
    grid.setTextMatrix(row, layout.debitName, "科目" + line.debit);
    grid.setTextMatrix(row, layout.creditName, "科目" + line.credit);
    grid.setTextMatrix(row, layout.description, "摘要");
  }
}

}  // namespace ledgerdesk::testing
