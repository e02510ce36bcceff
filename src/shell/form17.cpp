#include "shell/form17.h"

#include <string>
#include <string_view>
#include <vector>

#include "journal/form2.h"
#include "journal/form24.h"
#include "books/data_files.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "books/grid_file.h"
#include "app/book_screens.h"
#include "shell/form19.h"
#include "shell/form34.h"
#include "shell/form36.h"

namespace ledgerdesk {
namespace {

// What opening a book fills, in the order it is filled. Each accessor touches
// its screen, so the screens come into being in this order too.
struct BookStartUp {
  Grid& (*plAccounts)(App&);
  std::string_view plAccountFile;
  Grid& (*openingBalances)(App&);
  std::string_view openingBalanceFile;
  TextBox& (*nameBox)(App&);
  std::vector<Label*> (*voucherNoLabels)(App&);
  std::string_view voucherNoFile;
  TextBox* (*rateBox)(App&);  // nullptr: the book keeps no rate
};

const BookStartUp& StartUpOf(Book book) {
  static const BookStartUp plain{
      [](App& app) -> Grid& { return app.screen<Form7>().MSFlexGrid1; },
      data_files::kPlainPLAccounts,
      [](App& app) -> Grid& { return app.screen<Form6>().MSFlexGrid1; },
      data_files::kPlainOpeningBalances,
      [](App& app) -> TextBox& { return app.screen<Form4>().Text1; },
      // Both labels alike: no correction is pending after start.
      [](App& app) {
        form2& journal = app.screen<form2>();
        return std::vector<Label*>{&journal.Label12, &journal.Label13};
      },
      data_files::kPlainVoucherNo,
      [](App&) -> TextBox* { return nullptr; },
  };
  static const BookStartUp taxed{
      [](App& app) -> Grid& { return app.screen<Form21>().MSFlexGrid1; },
      data_files::kTaxedPLAccounts,
      [](App& app) -> Grid& { return app.screen<Form20>().MSFlexGrid1; },
      data_files::kTaxedOpeningBalances,
      [](App& app) -> TextBox& { return app.screen<Form18>().Text1; },
      [](App& app) { return std::vector<Label*>{&app.screen<Form24>().Label15}; },
      data_files::kTaxedVoucherNo,
      [](App& app) -> TextBox* { return &app.screen<Form19>().Text1; },
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace

Form17::Form17(App& app) : Screen(app, "Form17") {
  AddRow({&Label6});
  AddRow({&Label1});
  AddRow({&Label2, &Command1});
  AddRow({&Label4});
  AddRow({&Label3, &Command2});
  AddRow({&Command3});
  AddRow({&Command4});
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command4.onClick([this] { Command4_Click(); });
}

void Form17::Command1_Click() { Open(Book::Plain); }
void Form17::Command2_Click() { Open(Book::Taxed); }

void Form17::Command3_Click() { app_.screen<Form36>().Show(); }
void Form17::Command4_Click() { app_.screen<Form34>().Show(); }

// Shows the book's menu, pastes the stored account tables over the account
// screens' defaults, fills the name, the entry number and (taxed) the rate as
// stored, and steps aside. Missing files leave the defaults; nothing is
// written. A file that exists but cannot be read is reported with the
// system's description and the book is not opened: its screens would
// otherwise show defaults that a save could write over the stored tables.
void Form17::Open(Book book) {
  const BookStartUp& startUp = StartUpOf(book);
  const std::optional<Book> openBefore = openBook_;
  Form& menu = BookMenu(app_, book);
  const bool menuWasShown = menu.Visible();
  openBook_ = book;
  menu.Show();
  const bool opened = ReportingSystemErrors([&] {
    LoadGridFile(startUp.plAccounts(app_), app_.Path(startUp.plAccountFile));
    LoadGridFile(startUp.openingBalances(app_), app_.Path(startUp.openingBalanceFile));
    startUp.nameBox(app_).setText(ReadOneLineFile(app_.Path(data_files::kUserName)));
    const std::vector<Label*> voucherNoLabels = startUp.voucherNoLabels(app_);
    const std::string voucherNo = ReadVoucherNo(app_.Path(startUp.voucherNoFile));
    for (Label* label : voucherNoLabels) label->setCaption(voucherNo);
    if (TextBox* rate = startUp.rateBox(app_)) {
      rate->setText(ReadOneLineFile(app_.Path(data_files::kTaxRate)));
    }
  });
  if (opened) {
    Hide();
    return;
  }
  if (!menuWasShown) menu.Hide();
  openBook_ = openBefore;
  Show();
}

}  // namespace ledgerdesk
