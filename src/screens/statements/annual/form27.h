#pragma once

#include "statements/annual/annual_pl_screen.h"

namespace ledgerdesk {

// The taxed book's annual profit and loss.
class Form27 final : public AnnualPLScreen {
 public:
  explicit Form27(App& app) : AnnualPLScreen(app, "Form27", Book::Taxed) {}
};

}  // namespace ledgerdesk
