/*
 * Builds both books' main menus from one table per book. Each table lists the rows of words, boxes
 * and buttons, with each button's handler, plus the screens those handlers lead to. MainMenuLookOf
 * picks the table and the MainMenu constructor lays out its rows. The journal and statements
 * handlers load the book's journal first.
 */
#include "shell/main_menu.h"

#include "app/book_screen_list.h"
#include "app/shown_state.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "shell/form14.h"
#include "shell/form22.h"
#include "shell/form47.h"
#include "shell/journal_load.h"

namespace ledgerdesk {
namespace {

using M = MainMenu;

// The set-up, journal and statements targets come from the book's screen list at compile time;
// only the explanation and support screens vary by argument.
template <Book book>
MainMenuLook LookLeadingTo(LookRows<MainMenu> rows, Form& (*explanation)(App&),
                           Form& (*support)(App&)) {
  using Screens = BookScreenList<book>;
  return {.rows = std::move(rows),
          .explanation = explanation,
          .setUp = ScreenAt<typename Screens::SetUp>,
          .journal = ScreenAt<typename Screens::Journal>,
          .statements = ScreenAt<typename Screens::StatementsMenu>,
          .support = support};
}

}  // namespace

const MainMenuLook& MainMenuLookOf(Book book) {
  using namespace look_parts;
  static const MainMenuLook plain = LookLeadingTo<Book::Plain>(
      {{Words(&M::menue, "ソラミ会計 不動産所得用")},
       {Words(&M::Label2, "消費税非対応版")},
       {Press(&M::Command4, "説明事項", &M::ShowExplanation)},
       {Press(&M::Command5, "基本事項入力", &M::ShowSetUp)},
       {Press(&M::Command2, "仕訳入力・元帳", &M::OpenJournal)},
       {Press(&M::Command3, "試　算　表", &M::OpenStatements)},
       {Press(&M::Command6, "サポートコーナー", &M::ShowSupport)},
       {Press(&M::Command7, "終　　了", &M::EndProgram)}},
      ScreenAt<Form14>, ScreenAt<Form47>);
  // No row in the taxed table wires ShowSupport, so its support target is left null.
  static const MainMenuLook taxed = LookLeadingTo<Book::Taxed>(
      {{Words(&M::Label1, "ソラミ会計 不動産所得用")},
       {Words(&M::Label2, "消費税対応版")},
       {Words(&M::Label7, "消費税の税率設定"), Box(&M::Text1), Words(&M::Label10, "%"),
        Press(&M::Command6, "OK", &M::StoreRate)},
       {Words(&M::Label11,
              "税率が変更された年は、旧税率で入力が完了し、試算表と元帳を印刷してデータをバックアップし、"
              "さらに削除してから、新税率を入れてください。")},
       {Words(&M::Label3, "説明事項"), Press(&M::Command1, "OK", &M::ShowExplanation)},
       {Words(&M::Label4, "基本事項入力"), Press(&M::Command2, "OK", &M::ShowSetUp)},
       {Words(&M::Label5, "仕訳入力・元帳"), Press(&M::Command3, "OK", &M::OpenJournal)},
       {Words(&M::Label6, "試　算　表"), Press(&M::Command4, "OK", &M::OpenStatements)},
       {Press(&M::Command5, "終　　了", &M::EndProgram)}},
      ScreenAt<Form22>, nullptr);
  return book == Book::Plain ? plain : taxed;
}

MainMenu::MainMenu(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book), book_(book), look_(MainMenuLookOf(book)) {
  for (Form::Row& row : ArrangedRows(*this, look_.rows)) AddRow(std::move(row));
  // Only for a book whose parts keep tax is the rate box linked to the book's rate; what
  // ShowAndEdit returns is kept in rateShown_.
  if (PartsOf(book).keepsTax) rateShown_ = ShowAndEdit(Text1, app_.book(book).rate);
}

void MainMenu::ShowExplanation() { GoTo(look_.explanation(app_)); }
void MainMenu::ShowSetUp() { GoTo(look_.setUp(app_)); }
void MainMenu::OpenJournal() { LoadJournalThenShow(look_.journal); }
void MainMenu::OpenStatements() { LoadJournalThenShow(look_.statements); }
void MainMenu::ShowSupport() { GoTo(look_.support(app_)); }
void MainMenu::EndProgram() { app_.desktop().EndProgram(); }

// Shared by the journal and statements buttons. The target screen is reached only when the load
// reports no error, so a failed load leaves this menu in place.
void MainMenu::LoadJournalThenShow(Form& (*target)(App&)) {
  if (ReportingSystemErrors([this] { LoadJournal(app_, book_); })) GoTo(target(app_));
}

// Text the file cannot hold is refused before any write, and a failed write is only reported;
// either way the box keeps its text.
void MainMenu::StoreRate() {
  if (RefuseUnstorableText(Text1.Text())) return;
  ReportingSystemErrors(
      [this] { WriteOneLineFile(app_.Path(PartsOf(book_).files.taxRate), Text1.Text()); });
}

Form13::Form13(App& app) : MainMenu(app, "Form13", Book::Plain) {}
Form19::Form19(App& app) : MainMenu(app, "Form19", Book::Taxed) {}

}  // namespace ledgerdesk
