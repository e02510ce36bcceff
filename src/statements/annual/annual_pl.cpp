#include "statements/annual/annual_pl.h"

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "statements/journal_view.h"
#include "statements/pl_column.h"
#include "statements/tax_rate_file.h"

namespace ledgerdesk {

CellTexts AnnualPLCells(App& app, const AnnualPLLayout& layout, const Grid& statement) {
  // The rate comes first: a rate file it cannot use stops the press before
  // anything else is read.
  PLTaxRate taxRate;
  if (layout.book == Book::Taxed) taxRate = ReadTaxRate(app);
  const std::shared_ptr<const JournalView> view =
      CurrentJournalView(ScreensOf(layout.book).journal(app), PartsOf(layout.book).journal);
  const JournalView& journal = *view;
  const PLColumn column = ComputePLColumn(journal, ReadPLCodes(statement), kWholeYear, taxRate);
  return PLColumnCells(column, layout.amount);
}

}  // namespace ledgerdesk
