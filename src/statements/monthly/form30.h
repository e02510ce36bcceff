#pragma once

#include "app/app.h"
#include "platform/controls.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"

namespace ledgerdesk {

// The taxed book's monthly balance sheet.
class Form30 final : public MonthlyBalanceSheetScreen {
 public:
  explicit Form30(App& app) : MonthlyBalanceSheetScreen(app, "Form30", Book::Taxed) {}

  // January's income, handed over by the monthly profit and loss; never
  // shown.
  Label& Label15 = januarySlot_;
};

}  // namespace ledgerdesk
