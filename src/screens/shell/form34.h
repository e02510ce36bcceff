#pragma once

#include "app/screen.h"
#include "controls/controls.h"

namespace ledgerdesk {

// The edition screen's page about the program; opens on top of it.
class Form34 : public Screen {
 public:
  explicit Form34(App& app);

  Label Label1{"Label1"};
  // A picture the program does not ship: the window shows nothing for it.
  Image Image1{"Image1"};
  Label Label2{"Label2"};
  CommandButton Command1{"Command1"};

  void Command1_Click();
};

}  // namespace ledgerdesk
