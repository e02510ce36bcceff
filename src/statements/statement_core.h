#pragma once

// The statement core: what every compute button of the annual and monthly
// statements and the trend tables stands on. A handler gathers its inputs
// once, computes everything into plain values and writes cells only when the
// whole result exists, so a failure changes nothing:
//
//   void Form27::Command1_Click() {
//     ComputeThenCommit(MSFlexGrid1, [this] {
//       // the rate where the book keeps tax, then the journal view
//       const StatementInputs inputs = GatherStatementInputs(app_, Book::Taxed);
//       const PLColumn column =
//           ComputePLColumn(inputs.Journal(), ReadPLCodes(MSFlexGrid1), kWholeYear,
//                           inputs.taxRate);
//       return PLColumnCells(column, 3);  // written only if nothing threw
//     });
//   }
//
// The monthly statements pass MonthEndCutoff(m) instead of kWholeYear; the
// trend table takes SumPLLine at each month's cut-off and FillPLTotals per
// month column; the year-end and month-end balance sheets of both books are
// one routine, BalanceSheetCells, on SumSide (gross, NetOfTaxAt, and
// SumSideWhere with TaxPartAt for the tax rows). What differs between the
// books' statements is in StatementPartsOf(book). The statements menus
// prepare their screens with PrepareStatementGrid.

#include "books/tax_rate_file.h"               // ReadTaxRate
#include "statements/balance_sheet_figures.h"  // BalanceSheetCells, BalanceSheetPeriod
#include "statements/journal_view.h"           // JournalView, JournalEntry, JournalSide
#include "statements/pl_column.h"              // PLCodes, SumPLLine, ComputePLColumn
#include "statements/pl_line_table.h"          // kPLLines: the 24 lines and their kinds
#include "statements/side_sum.h"               // Cutoff, SumRule, SideTotal, SumSide
#include "statements/statement_inputs.h"       // StatementInputs
#include "statements/statement_parts.h"        // StatementPartsOf
#include "statements/statement_preparation.h"  // PrepareStatementGrid
