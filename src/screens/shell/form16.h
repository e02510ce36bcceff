#pragma once

#include "shell/journal_help_page.h"

namespace ledgerdesk {

// Help page of the plain journal screen; opens on top of it.
class Form16 final : public JournalHelpPage {
 public:
  explicit Form16(App& app);
};

}  // namespace ledgerdesk
