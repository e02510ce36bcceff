/*
 * Lets one test body drive either book. WindowsOf maps a Book to a table of screen accessors,
 * control object names and grid column numbers. A test calls an accessor with its App to get a
 * screen, then hands the names to Click, Type or Cell, and the numbers to Cell. Both tables are
 * function-local statics, built once on the first call and shared by every test after it.
 */
#pragma once

#include <vector>

#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "ledger/ledger_grid.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk::testing {

// Wraps app.screen<T>() in a plain non-capturing function, so each screen type can be stored as a
// Form& (*)(App&) pointer in BookWindows.
template <typename T>
inline Form& ScreenOf(App& app) {
  return app.screen<T>();
}

// What differs between the books' windows: which screen a button leads to,
// and the names of the buttons, boxes and columns that play the same part.
struct BookWindows {
  // Each pointer returns the App's screen for that part of the book and is called as
  // windows.menu(app).
  Form& (*menu)(App&);
  Form& (*setUp)(App&);
  Form& (*balanceAccounts)(App&);
  Form& (*plAccounts)(App&);
  Form& (*journal)(App&);
  Form& (*ledger)(App&);
  Form& (*statementsMenu)(App&);
  Form& (*annualPL)(App&);
  Form& (*annualSheet)(App&);
  Form& (*monthlyPL)(App&);
  Form& (*monthlySheet)(App&);
  Form& (*trend)(App&);

  // These are widget object names, which the GUI fixture looks up with findChild on the screen's
  // window.
  const char* openBook;        // on the edition screen
  const char* menuSetUp;       // 基本事項入力
  const char* menuJournal;     // 仕訳入力・元帳
  const char* menuStatements;  // 試　算　表
  const char* menuEnd;         // 終　　了
  const char* setUpToAccounts;
  const char* nameOk;          // the balance-sheet accounts' name row
  const char* openingOk;       // their opening-balance row
  const char* saveOpening;     // 保　存
  const char* nextPage;        // 次　頁
  const char* plCodes;
  // Tests that use this must check it for nullptr before looking it up, because the plain book has
  // no such list.
  const char* plClasses;       // nullptr where the book keeps no tax
  const char* plSaveToMenu;
  const char* setUpToMenu;
  const char* debitBox;
  const char* creditBox;
  const char* amountBox;
  const char* descriptionBox;
  const char* registerOk;
  const char* nextNumber;
  const char* validation;
  const char* recallBox;
  const char* recall;
  const char* correctionOk;
  const char* toLedger;        // 画面元帳
  const char* ledgerToMenu;
  const char* monthlyPLPrint;

  // Column indexes into the screens' grid models, for use with Cell. The amount column differs
  // between books, for example 2 in the plain book's profit-and-loss grid and 3 in the taxed
  // one's.
  int plName;  // columns of the statements' grids
  int plAmount;
  int leftAmount;
  int rightName;
  int rightAmount;
  // Taken from each book's own ledger layout rather than written out, so it follows that layout if
  // it changes.
  int ledgerBalance;

  // Empty for the plain book, so loops over it do nothing there; the taxed book lists two buttons.
  std::vector<const char*> taxLedgers;  // the input- and output-tax ledgers' buttons
};

// The returned reference is to a static, so callers may keep it for the rest of the run.
inline const BookWindows& WindowsOf(Book book) {
  // Designated initializers must follow the struct's declaration order, so a new field has to go
  // into the same place in both tables.
  static const BookWindows plain{
      .menu = &ScreenOf<Form13>,
      .setUp = &ScreenOf<Form4>,
      .balanceAccounts = &ScreenOf<Form6>,
      .plAccounts = &ScreenOf<Form7>,
      .journal = &ScreenOf<form2>,
      .ledger = &ScreenOf<Form3>,
      .statementsMenu = &ScreenOf<Form9>,
      .annualPL = &ScreenOf<Form10>,
      .annualSheet = &ScreenOf<Form11>,
      .monthlyPL = &ScreenOf<Form5>,
      .monthlySheet = &ScreenOf<Form12>,
      .trend = &ScreenOf<Form8>,
      .openBook = "Command1",
      .menuSetUp = "Command5",
      .menuJournal = "Command2",
      .menuStatements = "Command3",
      .menuEnd = "Command7",
      .setUpToAccounts = "Command2",
      .nameOk = "Command2",
      .openingOk = "Command3",
      .saveOpening = "Command5",
      .nextPage = "Command1",
      .plCodes = "List1",
      .plClasses = nullptr,
      .plSaveToMenu = "Command6",
      .setUpToMenu = "Command3",
      .debitBox = "Text2",
      .creditBox = "Text3",
      .amountBox = "Text4",
      .descriptionBox = "Text5",
      .registerOk = "Command1",
      .nextNumber = "Label12",
      .validation = "Label10",
      .recallBox = "Text7",
      .recall = "Command2",
      .correctionOk = "Command1",
      .toLedger = "Command5",
      .ledgerToMenu = "Command2",
      .monthlyPLPrint = "Command15",
      .plName = 1,
      .plAmount = 2,
      .leftAmount = 2,
      .rightName = 4,
      .rightAmount = 5,
      .ledgerBalance = PlainLedger().balance,
      .taxLedgers = {}};
  static const BookWindows taxed{
      .menu = &ScreenOf<Form19>,
      .setUp = &ScreenOf<Form18>,
      .balanceAccounts = &ScreenOf<Form20>,
      .plAccounts = &ScreenOf<Form21>,
      .journal = &ScreenOf<Form24>,
      .ledger = &ScreenOf<Form25>,
      .statementsMenu = &ScreenOf<Form26>,
      .annualPL = &ScreenOf<Form27>,
      .annualSheet = &ScreenOf<Form28>,
      .monthlyPL = &ScreenOf<Form29>,
      .monthlySheet = &ScreenOf<Form30>,
      .trend = &ScreenOf<Form31>,
      .openBook = "Command2",
      .menuSetUp = "Command2",
      .menuJournal = "Command3",
      .menuStatements = "Command4",
      .menuEnd = "Command5",
      .setUpToAccounts = "Command3",
      .nameOk = "Command1",
      .openingOk = "Command2",
      .saveOpening = "Command7",
      .nextPage = "Command3",
      .plCodes = "List2",
      .plClasses = "List1",
      .plSaveToMenu = "Command2",
      .setUpToMenu = "Command1",
      .debitBox = "Text2",
      .creditBox = "Text5",
      .amountBox = "Text3",
      .descriptionBox = "Text6",
      .registerOk = "Command2",
      .nextNumber = "Label15",
      .validation = "Label4",
      .recallBox = "Text8",
      .recall = "Command4",
      .correctionOk = "Command6",
      .toLedger = "Command1",
      .ledgerToMenu = "Command3",
      .monthlyPLPrint = "Command13",
      .plName = 1,
      .plAmount = 3,
      .leftAmount = 3,
      .rightName = 5,
      .rightAmount = 7,
      .ledgerBalance = TaxedLedger().balance,
      .taxLedgers = {"Command5", "Command6"}};
  // Any book other than Book::Plain gets the taxed table.
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk::testing
