#include "shell/journal_help_page.h"

#include "app/book_screens.h"
#include "shell/form16.h"
#include "shell/form48.h"
#include "shell/journal_help_text.h"

namespace ledgerdesk {

// The plain book's page brings its journal screen back, even when the user
// has left it meanwhile: it still holds its journal. The taxed book's page
// only goes away; the journal screen under it is still there.
HelpPageReturn JournalHelpReturnOf(Book book) {
  const HelpPageReturn toTheJournal = ScreensOf(Book::Plain).journal;
  const HelpPageReturn away = nullptr;
  return OfBook(book, toTheJournal, away);
}

JournalHelpPage::JournalHelpPage(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book, Opening::OnTop), return_(JournalHelpReturnOf(book)) {
  using S = JournalHelpPage;
  // Both books' pages alike: the help on the entry row, then on the
  // description, over the button that closes the page.
  Dress(Look<S>{.parts = {
      {.widget = &S::Label1, .words = kJournalHelpEntry, .row = 0},
      {.widget = &S::Label4, .words = kJournalHelpDescription, .row = 1},
      {.widget = &S::Command1, .words = "閉じる", .handler = &S::Command1_Click, .row = 2}}});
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
