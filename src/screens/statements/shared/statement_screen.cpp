#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

void StatementScreen::ComputeThenCommit(Grid& grid, const std::function<CellTexts()>& compute) {
  ComputeThenCommit(compute, [&grid](const CellTexts& cells) { WriteCells(grid.Cells(), cells); });
}

void StatementScreen::ComputeOrRefuse(Grid& grid,
                                      const std::function<Refusable<CellTexts>()>& compute) {
  ComputeThenCommit(compute, [this, &grid](const Refusable<CellTexts>& answer) {
    if (const Refusal* refusal = answer.Refused()) {
      app_.desktop().MsgBox(std::string(refusal->message), std::string(kProductTitle));
      return;
    }
    WriteCells(grid.Cells(), *answer);
  });
}

void StatementScreen::PrintStatement(const Grid& grid, const PrintLayout& layout) {
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
