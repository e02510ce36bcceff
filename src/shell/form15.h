/*
 * Declares the plain book's second explanation page: a button back to the menu and six labels for
 * the annual statements, monthly figures, trend, blue-form layout and the plain malfunction note.
 */
#pragma once

#include "app/screen.h"
#include "platform/controls.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

// The plain book's explanation, second page.
class Form15 : public Screen {
 public:
  explicit Form15(App& app);

  CommandButton Command1{"Command1", "メニュー"};
  Label Label6{"Label6", page_texts::kAnnualPL};
  Label Label7{"Label7", page_texts::kAnnualBalanceSheet};
  Label Label1{"Label1", page_texts::kMonthly};
  Label Label2{"Label2", page_texts::kTrend};
  Label Label4{"Label4", page_texts::kBlueFormLayout};
  Label Label5{"Label5", page_texts::kMalfunctionPlain};

  void Command1_Click();
};

}  // namespace ledgerdesk
