#pragma once

#include "statements/annual/annual_pl_screen.h"

namespace ledgerdesk {

// The plain book's annual profit and loss.
class Form10 final : public AnnualPLScreen {
 public:
  explicit Form10(App& app) : AnnualPLScreen(app, "Form10", Book::Plain) {}
};

}  // namespace ledgerdesk
