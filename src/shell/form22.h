/*
 * Declares the taxed book's first explanation page: a button that leads on, and six labels from
 * page_texts, including the taxed correction and malfunction notes that the plain first page
 * lacks.
 */
#pragma once

#include "app/screen.h"
#include "platform/controls.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

// The taxed book's explanation, first page.
class Form22 : public Screen {
 public:
  explicit Form22(App& app);

  CommandButton Command1{"Command1", "次　頁"};
  Label Label3{"Label3", page_texts::kWelcome};
  Label Label4{"Label4", page_texts::kParts};
  Label Label1{"Label1", page_texts::kAccounts};
  Label Label2{"Label2", page_texts::kEntryScreen};
  Label Label5{"Label5", page_texts::kTaxedCorrection};
  Label Label7{"Label7", page_texts::kMalfunctionTaxed};

  void Command1_Click();
};

}  // namespace ledgerdesk
