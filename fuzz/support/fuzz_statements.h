#pragma once

// The statements of a FuzzBook as their screens hold them: each statement's
// cells prepared from the account files as the statements menu prepares
// them, and the checks that every press's cells must pass.

#include <string>

#include "platform/cell_table.h"
#include "statements/balance_sheet_layout.h"
#include "statements/statement_cells.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {

// The cells of a profit and loss (annual or monthly), as the statements
// menu prepares them from the profit-and-loss account file, its amount column
// `amountCol` emptied.
void PreparePL(const FuzzBook& book, CellTable& pl, int amountCol);

// The cells of a balance sheet laid out by `layout`, as its load and the
// statements menu prepare them from the opening balance file.
void PrepareBalanceSheet(const FuzzBook& book, CellTable& sheet,
                         const BalanceSheetStatementLayout& layout);

// Every cell is written to the table as rendered and reads back as a figure
// (AmountFormat and the bare digits of the trend table alike).
void CheckReadsBack(const CellTexts& cells, const CellTable& table, const std::string& what);

// Of a profit and loss's column `amountCol` as written (read back): lines 4,
// 18, 19 and 21 are the sums and differences of the lines they combine, each
// within 32 bits.
void CheckPLTotals(const CellTable& pl, int amountCol, const std::string& what);

// Of a balance sheet as written (read back): each side's total is the sum
// of its rows, within 32 bits.
void CheckBalanceSheetTotals(const CellTable& sheet, const BalanceSheetStatementLayout& layout,
                             const std::string& what);

}  // namespace ledgerdesk::fuzz
