#pragma once

#include "app/screen.h"
#include "platform/controls.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

// The plain book's support corner: the free documentation, and the way to
// the paid support.
class Form47 : public Screen {
 public:
  explicit Form47(App& app);

  Label Label1{"Label1", "サポートコーナー"};
  TextBox Text1{"Text1", page_texts::kFreeSupport, TextBox::Lines::Multi};
  Label Label2{"Label2", page_texts::kReadMe};
  Label Label3{"Label3", page_texts::kUserManual};
  Label Label4{"Label4", page_texts::kQuestions};
  Label Label5{"Label5", page_texts::kBeginnersManual};
  Label Label6{"Label6", page_texts::kBookkeepingText};
  Label Label7{"Label7", page_texts::kBulletinBoard};
  Label Label8{"Label8", page_texts::kInstructions};
  TextBox Text2{"Text2", page_texts::kVideos, TextBox::Lines::Multi};
  CommandButton Command1{"Command1", "有料サポートの窓口はココ"};

  void Command1_Click();
};

}  // namespace ledgerdesk
