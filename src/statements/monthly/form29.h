#pragma once

#include "app/app.h"
#include "platform/controls.h"
#include "statements/monthly/monthly_pl_screen.h"

namespace ledgerdesk {

// The taxed book's monthly profit and loss.
class Form29 final : public MonthlyPLScreen {
 public:
  explicit Form29(App& app) : MonthlyPLScreen(app, "Form29", Book::Taxed) {}

  // Names the month whose balance sheet comes next.
  Label& Label3 = monthLabel_;
  // "印　刷".
  CommandButton& Command13 = printButton_;
};

}  // namespace ledgerdesk
