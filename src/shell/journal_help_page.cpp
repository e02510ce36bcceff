#include "shell/journal_help_page.h"

#include "journal/form2.h"
#include "shell/form16.h"
#include "shell/form48.h"

namespace ledgerdesk {

// The plain book's page brings its journal screen back, even when the user
// has left it meanwhile: it still holds its journal. The taxed book's page
// only goes away; the journal screen under it is still there.
HelpPageReturn JournalHelpReturnOf(Book book) {
  return book == Book::Plain ? ScreenAt<form2> : nullptr;
}

JournalHelpPage::JournalHelpPage(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book, Opening::OnTop), return_(JournalHelpReturnOf(book)) {
  AddRow({&Label1});
  AddRow({&Label4});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

void JournalHelpPage::Command1_Click() {
  if (return_ == nullptr) {
    Hide();
  } else {
    GoTo(return_(app_));
  }
}

Form16::Form16(App& app) : JournalHelpPage(app, "Form16", Book::Plain) {}
Form48::Form48(App& app) : JournalHelpPage(app, "Form48", Book::Taxed) {}

}  // namespace ledgerdesk
