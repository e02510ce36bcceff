#pragma once

#include "shell/explanation_page.h"

namespace ledgerdesk {

// The plain book's explanation, first page.
class Form14 final : public ExplanationPage {
 public:
  explicit Form14(App& app);
};

}  // namespace ledgerdesk
