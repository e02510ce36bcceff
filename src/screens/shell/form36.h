#pragma once

#include "app/screen.h"
#include "controls/controls.h"

namespace ledgerdesk {

// The edition screen's page on the paid filing support; opens on top of it.
class Form36 : public Screen {
 public:
  explicit Form36(App& app);

  RichTextBox RichTextBox1{"RichTextBox1"};
  CommandButton Command2{"Command2"};

  void Command2_Click();
};

}  // namespace ledgerdesk
