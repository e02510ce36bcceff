/*
 * Builds either book's main menu from a per-book look table and runs its buttons. MainMenuLookOf
 * picks the plain or the taxed table. The constructor dresses the screen with that table and, for
 * a book that keeps tax, binds the rate box to the book's rate. Each handler either moves to
 * another screen, loads the journal and then moves, stores the rate or ends the program.
 */
#include "shell/main_menu.h"

#include <vector>

#include "app/book_screens.h"
#include "app/shown_state.h"
#include "books/book_parts.h"
#include "books/one_line_operations.h"
#include "shell/form13.h"
#include "shell/form14.h"
#include "shell/form19.h"
#include "shell/form22.h"
#include "shell/form47.h"
#include "shell/journal_load.h"

namespace ledgerdesk {
namespace {

using M = MainMenu;

}  // namespace

// Both looks are built once, on the first call, and handed out by reference, so a menu's look_
// reference stays valid for as long as the program runs.
const MainMenuLook& MainMenuLookOf(Book book) {
  static const MainMenuLook plain{
      .look = {.parts = {{.widget = &M::menue, .words = "ソラミ会計 不動産所得用", .row = 0},
       {.widget = &M::Label2, .words = "消費税非対応版", .row = 1},
       {.widget = &M::Command4, .words = "説明事項", .handler = &M::ShowExplanation, .row = 2},
       {.widget = &M::Command5, .words = "基本事項入力", .handler = &M::ShowSetUp, .row = 3},
       {.widget = &M::Command2, .words = "仕訳入力・元帳", .handler = &M::OpenJournal, .row = 4},
       {.widget = &M::Command3, .words = "試　算　表", .handler = &M::OpenStatements, .row = 5},
       {.widget = &M::Command6, .words = "サポートコーナー", .handler = &M::ShowSupport, .row = 6},
       {.widget = &M::Command7, .words = "終　　了", .handler = &M::EndProgram, .row = 7}}},
      .explanation = ScreenAt<Form14>,
      .support = ScreenAt<Form47>};
  // The taxed menu puts a label and an OK button side by side on each row and adds the rate row.
  // Its support is nullptr, and no button of this look runs ShowSupport; the same Command6 that
  // opens support in the plain look stores the rate here.
  static const MainMenuLook taxed{
      .look = {.parts = {{.widget = &M::Label1, .words = "ソラミ会計 不動産所得用", .row = 0},
       {.widget = &M::Label2, .words = "消費税対応版", .row = 1},
       {.widget = &M::Label7, .words = "消費税の税率設定", .row = 2},
       {.widget = &M::Text1, .row = 2},
       {.widget = &M::Label10, .words = "%", .row = 2},
       {.widget = &M::Command6, .words = "OK", .handler = &M::StoreRate, .row = 2},
       {.widget = &M::Label11,
        .words = "税率が変更された年は、旧税率で入力が完了し、試算表と元帳を印刷してデータをバックアップし、"
                 "さらに削除してから、新税率を入れてください。",
        .row = 3},
       {.widget = &M::Label3, .words = "説明事項", .row = 4},
       {.widget = &M::Command1, .words = "OK", .handler = &M::ShowExplanation, .row = 4},
       {.widget = &M::Label4, .words = "基本事項入力", .row = 5},
       {.widget = &M::Command2, .words = "OK", .handler = &M::ShowSetUp, .row = 5},
       {.widget = &M::Label5, .words = "仕訳入力・元帳", .row = 6},
       {.widget = &M::Command3, .words = "OK", .handler = &M::OpenJournal, .row = 6},
       {.widget = &M::Label6, .words = "試　算　表", .row = 7},
       {.widget = &M::Command4, .words = "OK", .handler = &M::OpenStatements, .row = 7},
       {.widget = &M::Command5, .words = "終　　了", .handler = &M::EndProgram, .row = 8}}},
      .explanation = ScreenAt<Form22>,
      .support = nullptr};
  return OfBook(book, plain, taxed);
}

MainMenu::MainMenu(App& app, std::string name, Book book)
    : BookScreen(app, std::move(name), book), look_(MainMenuLookOf(book)) {
  Dress(look_.look);
  // Only a tax-keeping book gets the binding between Text1 and the book's rate; the returned
  // Subscription is kept in rateShown_.
  if (PartsOf(book).keepsTax) rateShown_ = ShowAndEdit(Text1, app_.book(book).rate);
}

void MainMenu::ShowExplanation() { GoTo(look_.explanation(app_)); }
void MainMenu::ShowSetUp() { GoTo(ScreensOf(book_).setUp(app_)); }
// Both this and OpenStatements load the journal from its file first, so each screen they open
// reads the journal as last saved.
void MainMenu::OpenJournal() { LoadJournalThenShow(ScreensOf(book_).journal); }
void MainMenu::OpenStatements() { LoadJournalThenShow(ScreensOf(book_).statementsMenu); }
void MainMenu::ShowSupport() { GoTo(look_.support(app_)); }
void MainMenu::EndProgram() { app_.desktop().EndProgram(); }

void MainMenu::LoadJournalThenShow(Form& (*target)(App&)) {
  // The target is shown only when Told reports the load as successful; on failure the menu stays.
  if (Told(LoadJournal(app_, book_))) GoTo(target(app_));
}

void MainMenu::StoreRate() {
  // The qualified name reaches the free StoreRate, not this member, and writes the rate to the
  // book's tax-rate file.
  Told(ledgerdesk::StoreRate(app_.book(book_), app_.Path(PartsOf(book_).files.taxRate)));
}

// The plain menu is Form13 and the taxed one is Form19; each only fixes its name and its book.
Form13::Form13(App& app) : MainMenu(app, "Form13", Book::Plain) {}
Form19::Form19(App& app) : MainMenu(app, "Form19", Book::Taxed) {}

}  // namespace ledgerdesk
