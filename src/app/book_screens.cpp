#include "app/book_screens.h"

#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/ledger_grid.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form19.h"

namespace ledgerdesk {

const BookScreens& ScreensOf(Book book) {
  static const BookScreens plain{
      .menu = [](App& app) -> Form& { return app.screen<Form13>(); },
      .journal = [](App& app) -> Grid& { return app.screen<form2>().MSFlexGrid1; },
      .journalBook = [](App& app) -> JournalBook& { return app.screen<form2>().Journal(); },
      .openingBalances = [](App& app) -> Grid& { return app.screen<Form6>().MSFlexGrid1; },
      .plAccounts = [](App& app) -> Grid& { return app.screen<Form7>().MSFlexGrid1; },
      .userName = [](App& app) -> TextBox& { return app.screen<Form4>().Text1; },
      // Both labels alike: the next new number, and no correction pending.
      .voucherNoLabels =
          [](App& app) {
            form2& journal = app.screen<form2>();
            return std::vector<Label*>{&journal.Label12, &journal.Label13};
          },
      .taxRate = [](App&) -> TextBox* { return nullptr; },
      .ledger = PlainLedger(),
  };
  static const BookScreens taxed{
      .menu = [](App& app) -> Form& { return app.screen<Form19>(); },
      .journal = [](App& app) -> Grid& { return app.screen<Form24>().MSFlexGrid1; },
      .journalBook = [](App& app) -> JournalBook& { return app.screen<Form24>().Journal(); },
      .openingBalances = [](App& app) -> Grid& { return app.screen<Form20>().MSFlexGrid1; },
      .plAccounts = [](App& app) -> Grid& { return app.screen<Form21>().MSFlexGrid1; },
      .userName = [](App& app) -> TextBox& { return app.screen<Form18>().Text1; },
      .voucherNoLabels =
          [](App& app) { return std::vector<Label*>{&app.screen<Form24>().Label15}; },
      .taxRate = [](App& app) -> TextBox* { return &app.screen<Form19>().Text1; },
      .ledger = TaxedLedger(),
  };
  return book == Book::Plain ? plain : taxed;
}

Form& BookMenu(App& app, Book book) { return ScreensOf(book).menu(app); }

}  // namespace ledgerdesk
