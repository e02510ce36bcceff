#include "books/book_parts.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {

TinyJournal::TinyJournal(Book book, const std::vector<JournalLine>& lines)
    : Grid("MSFlexGrid1", kJournalRows, PartsOf(book).journal.Cols()) {
  const JournalLayout& layout = PartsOf(book).journal;
  Grid& grid = *this;
  LayOutJournalGrid(grid, layout);
  int row = 0;
  for (const JournalLine& line : lines) {
    row = line.row > 0 ? line.row : row + 1;
    grid.setTextMatrix(row, layout.voucherNo, std::to_string(row));
    grid.setTextMatrix(row, layout.entryDate, line.date);
    grid.setTextMatrix(row, layout.debitCode, line.debit);
    grid.setTextMatrix(row, layout.debitName, "科目" + line.debit);
    grid.setTextMatrix(row, layout.creditCode, line.credit);
    grid.setTextMatrix(row, layout.creditName, "科目" + line.credit);
    grid.setTextMatrix(row, layout.amount, line.amount);
    grid.setTextMatrix(row, layout.description, "摘要");
    if (layout.debitTaxClass >= 0) {
      grid.setTextMatrix(row, layout.debitTaxClass, line.debitClass);
      grid.setTextMatrix(row, layout.creditTaxClass, line.creditClass);
    }
  }
}

}  // namespace ledgerdesk::testing
