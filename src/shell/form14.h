/*
 * Declares the plain book's first explanation page: a button that leads on, and five labels with
 * texts from page_texts, the first joining the welcome text with the plain-only note.
 */
#pragma once

#include <string>

#include "app/screen.h"
#include "platform/controls.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

// The plain book's explanation, first page.
class Form14 : public Screen {
 public:
  explicit Form14(App& app);

  CommandButton Command1{"Command1", "次頁"};
  Label Label3{"Label3", std::string(page_texts::kWelcome) + page_texts::kPlainOnly};
  Label Label4{"Label4", page_texts::kParts};
  Label Label1{"Label1", page_texts::kAccounts};
  Label Label2{"Label2", page_texts::kEntryScreen};
  Label Label5{"Label5", page_texts::kLedger};

  void Command1_Click();
};

}  // namespace ledgerdesk
