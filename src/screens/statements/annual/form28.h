#pragma once

#include "statements/annual/annual_balance_sheet_screen.h"

namespace ledgerdesk {

// The taxed book's annual balance sheet.
class Form28 final : public AnnualBalanceSheetScreen {
 public:
  explicit Form28(App& app) : AnnualBalanceSheetScreen(app, "Form28", Book::Taxed) {}
};

}  // namespace ledgerdesk
