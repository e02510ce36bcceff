#pragma once

#include "app/app.h"
#include "platform/controls.h"
#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk {

// The plain book's monthly profit and loss.
class Form5 final : public MonthlyPLScreen {
 public:
  explicit Form5(App& app) : MonthlyPLScreen(app, "Form5", Book::Plain) {}

  // Names the month whose balance sheet comes next.
  Label& Label4 = monthLabel_;
  // "印刷".
  CommandButton& Command15 = printButton_;
};

}  // namespace ledgerdesk
