#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

void StatementScreen::Press(const std::function<std::optional<Refusal>()>& press) {
  std::optional<Refusal> refusal;
  if (!Guarded([&] { refusal = press(); })) return;
  if (refusal) app_.desktop().MsgBox(std::string(refusal->message), std::string(kProductTitle));
}

void StatementScreen::PrintStatement(const Grid& grid, const PrintLayout& layout) {
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
