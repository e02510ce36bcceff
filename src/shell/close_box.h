#pragma once

#include "app/app.h"
#include "platform/form.h"

namespace ledgerdesk {

// The user closed a screen's window by its close box. The edition screen and
// the two book menus end the program, as "終　　了" does; any other screen is
// hidden, and if no screen is left shown, the open book's menu comes back (the
// edition screen when no book has been opened), so the program never runs on
// without a window.
void CloseBoxPressed(App& app, Form& form);

}  // namespace ledgerdesk
