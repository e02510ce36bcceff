#pragma once

#include "shell/explanation_page.h"

namespace ledgerdesk {

// The taxed book's explanation, second page.
class Form23 final : public ExplanationPage {
 public:
  explicit Form23(App& app);
};

}  // namespace ledgerdesk
