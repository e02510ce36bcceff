#pragma once

#include "app/app.h"
#include "platform/controls.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"

namespace ledgerdesk {

// The plain book's monthly balance sheet.
class Form12 final : public MonthlyBalanceSheetScreen {
 public:
  explicit Form12(App& app) : MonthlyBalanceSheetScreen(app, "Form12", Book::Plain) {}

  // January's income, handed over by the monthly profit and loss; never
  // shown.
  Label& Label2 = januarySlot_;
};

}  // namespace ledgerdesk
