#pragma once

#include "shell/explanation_page.h"

namespace ledgerdesk {

// The taxed book's explanation, first page.
class Form22 final : public ExplanationPage {
 public:
  explicit Form22(App& app);
};

}  // namespace ledgerdesk
