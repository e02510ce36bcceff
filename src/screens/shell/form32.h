#pragma once

#include "app/screen.h"
#include "controls/controls.h"

namespace ledgerdesk {

// Help page of the taxed ledger; opens on top of it.
class Form32 : public Screen {
 public:
  explicit Form32(App& app);

  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"};
  CommandButton Command1{"Command1"};

  void Command1_Click();
};

}  // namespace ledgerdesk
