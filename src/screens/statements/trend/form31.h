#pragma once

#include "statements/trend/trend_screen.h"

namespace ledgerdesk {

// The taxed book's month-by-month profit and loss.
class Form31 final : public TrendScreen {
 public:
  explicit Form31(App& app) : TrendScreen(app, "Form31", Book::Taxed) {}
};

}  // namespace ledgerdesk
