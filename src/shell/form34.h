#pragma once

#include "app/screen.h"
#include "platform/controls.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

// The edition screen's page about the program; opens on top of it.
class Form34 : public Screen {
 public:
  explicit Form34(App& app);

  Label Label1{"Label1", "作者紹介コーナー"};
  // A picture the program does not ship: the window shows nothing for it.
  Image Image1{"Image1", "logo"};
  Label Label2{"Label2", page_texts::kAboutProgram};
  CommandButton Command1{"Command1", "戻る"};

  void Command1_Click();
};

}  // namespace ledgerdesk
