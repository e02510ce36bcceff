/*
 * Gives statement screens two shared steps: writing computed cells into a grid through the general
 * ComputeThenCommit, and printing a grid under ReportingSystemErrors.
 */
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

void StatementScreen::ComputeThenCommit(Grid& grid, const std::function<CellTexts()>& compute) {
  ComputeThenCommit(compute, [&grid](const CellTexts& cells) { WriteCells(grid.Cells(), cells); });
}

void StatementScreen::PrintStatement(const Grid& grid, const PrintLayout& layout) {
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
