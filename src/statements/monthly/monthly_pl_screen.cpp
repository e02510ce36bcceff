#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk {

void MonthlyPLScreen::ComputeMonth(int month, Grid& statement, Label& monthLabel) {
  ComputeThenCommit([&] { return ComputeMonthlyPL(app_, layout_, month, statement); },
                    [&](const MonthlyPL& pl) {
                      HandOverMonthlyPL(app_, layout_, pl, statement, monthLabel);
                    });
}

}  // namespace ledgerdesk
