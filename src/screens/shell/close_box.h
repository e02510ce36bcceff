#pragma once

#include "app/app.h"
#include "controls/form.h"

namespace ledgerdesk {

// The user closed a screen's window by its close box. The edition screen and
// the two book menus end the program, as "終　　了" does. A page opened on top
// of another screen just closes. Any other screen is hidden (the pages on
// top of it go with it) and its book's menu shown, whatever else is open;
// of the saves that a "メニュー" button may do, only those of a screen that
// stores them for its close box too (Screen::ReadyToClose) are made, and
// one that fails keeps the screen shown unless the user chooses to leave
// without storing. If no screen is left shown, the open book's menu comes
// back (the edition screen when no book has been opened).
void CloseBoxPressed(App& app, Form& form);

}  // namespace ledgerdesk
