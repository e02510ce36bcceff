#pragma once

#include "statements/annual/annual_balance_sheet_screen.h"

namespace ledgerdesk {

// The plain book's annual balance sheet.
class Form11 final : public AnnualBalanceSheetScreen {
 public:
  explicit Form11(App& app) : AnnualBalanceSheetScreen(app, "Form11", Book::Plain) {}
};

}  // namespace ledgerdesk
