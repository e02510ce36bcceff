#pragma once

#include <string>

#include "app/screen.h"
#include "controls/controls.h"

namespace ledgerdesk {

// A page of the paid-support corner: one fixed text and "戻る" back to the
// corner. Like the corner, it is reached from the plain book alone.
class SupportTopicPage : public Screen {
 public:
  SupportTopicPage(App& app, std::string name, const char* text);

  RichTextBox RichTextBox1{"RichTextBox1"};
  CommandButton Command1{"Command1"};

  void Command1_Click();
};

}  // namespace ledgerdesk
