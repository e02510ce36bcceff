#pragma once

#include "shell/explanation_page.h"

namespace ledgerdesk {

// The plain book's explanation, second page.
class Form15 final : public ExplanationPage {
 public:
  explicit Form15(App& app);
};

}  // namespace ledgerdesk
