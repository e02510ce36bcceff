#pragma once

#include <string>

#include "app/screen.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk {

// Where closing a book's journal help page leads: the screen its button
// brings back, or nullptr where the page only goes away and leaves what is
// under it.
using HelpPageReturn = Form& (*)(App&);
HelpPageReturn JournalHelpReturnOf(Book book);

// The help page of either book's journal screen; opens on top of it.
class JournalHelpPage : public Screen {
 public:
  Label Label1{"Label1"};
  Label Label4{"Label4"};
  CommandButton Command1{"Command1"};

  void Command1_Click();

 protected:
  JournalHelpPage(App& app, std::string name, Book book);

 private:
  HelpPageReturn return_;
};

}  // namespace ledgerdesk
