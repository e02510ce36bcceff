/*
 * Declares the paid-support corner screen: one heading label, six buttons, and one click handler
 * per button, which the constructor binds to its button through the screen's look.
 */
#pragma once

#include "app/screen.h"
#include "controls/controls.h"

namespace ledgerdesk {

// The paid-support corner with its four topics.
class Form37 : public Screen {
 public:
  explicit Form37(App& app);

  Label Label1{"Label1"};
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"};

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
};

}  // namespace ledgerdesk
