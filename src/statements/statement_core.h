#pragma once

// The statement core: what every compute button of the ledgers, the annual
// and monthly statements and the trend tables stands on. A handler reads and
// computes everything into plain values first and writes cells only when the
// whole result exists, so a failure changes nothing:
//
//   void Form27::Command1_Click() {
//     try {
//       const double rate = ReadTaxRate(app_);                          // taxed book only
//       const auto view = CurrentJournalView(ScreensOf(Book::Taxed).journal(app_),
//                                            PartsOf(Book::Taxed).journal);
//       const JournalView& journal = *view;
//       const PLColumn column =
//           ComputePLColumn(journal, ReadPLCodes(MSFlexGrid1), kWholeYear, rate);
//       for (int row = 1; row <= kComputedPLLines; ++row)
//         MSFlexGrid1.setTextMatrix(row, 3, AmountFormat(column[row - 1]));
//     } catch (const LedgerError&) {
//       ... one message box, no cell changed ...
//     }
//   }
//
// The monthly statements pass MonthEndCutoff(m) instead of kWholeYear; the
// trend table takes SumPLLine at each month's cut-off and FillPLTotals per
// month column; the year-end and month-end balance sheets of both books are
// one routine, BalanceSheetCells, on SumSide (gross, NetOfTaxAt, and
// SumSideWhere with TaxPartAt for the tax rows). The statements menus prepare
// their screens with PrepareStatementGrid.

#include "statements/balance_sheet_figures.h" // BalanceSheetCells, BalanceSheetPeriod
#include "statements/journal_view.h"          // JournalView, JournalEntry, JournalSide
#include "statements/pl_column.h"             // PLCodes, SumPLLine, ComputePLColumn
#include "statements/pl_line_table.h"         // kPLLines: the 24 lines and their kinds
#include "statements/side_sum.h"              // Cutoff, SumRule, SideTotal, SumSide
#include "statements/statement_preparation.h" // PrepareStatementGrid
#include "statements/tax_rate_file.h"         // ReadTaxRate
