#pragma once

#include "app/screen.h"
#include "platform/controls.h"
#include "shell/journal_help_text.h"

namespace ledgerdesk {

// Help page of the taxed journal screen; opens on top of it.
class Form48 : public Screen {
 public:
  explicit Form48(App& app);

  Label Label1{"Label1", kJournalHelpEntry};
  Label Label4{"Label4", kJournalHelpDescription};
  CommandButton Command1{"Command1", "閉じる"};

  void Command1_Click();
};

}  // namespace ledgerdesk
