/*
 * Prints a grid with the app's printer and desktop; Told reports the answer.
 */
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

void StatementScreen::PrintStatement(const Grid& grid, const PrintLayout& layout) {
  Told(PrintGrid(app_.printer(), app_.desktop(), grid, layout));
}

}  // namespace ledgerdesk
