#pragma once

#include "statements/trend/trend_screen.h"

namespace ledgerdesk {

// The plain book's month-by-month profit and loss.
class Form8 final : public TrendScreen {
 public:
  explicit Form8(App& app) : TrendScreen(app, "Form8", Book::Plain) {}
};

}  // namespace ledgerdesk
