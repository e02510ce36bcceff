#pragma once

#include "shell/journal_help_page.h"

namespace ledgerdesk {

// Help page of the taxed journal screen; opens on top of it.
class Form48 final : public JournalHelpPage {
 public:
  explicit Form48(App& app);
};

}  // namespace ledgerdesk
