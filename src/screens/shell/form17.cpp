#include "shell/form17.h"

#include <string>
#include <vector>

#include "app/book_screens.h"
#include "books/book_opening.h"
#include "setup/pl_accounts_screen.h"
#include "shell/form34.h"
#include "shell/form36.h"

namespace ledgerdesk {

Form17::Form17(App& app) : Screen(app, "Form17", std::nullopt) {
  using S = Form17;
  Dress(Look<S>{.parts = {
      {.widget = &S::Label6, .words = "ソラミ会計　個人不動産Ver11.03", .row = 0},
      {.widget = &S::Label1, .words = "消費税の対応版の選択", .row = 1},
      {.widget = &S::Label2, .words = "消費税非対応版", .row = 2},
      {.widget = &S::Command1, .words = "O　K", .handler = &S::Command1_Click, .row = 2},
      {.widget = &S::Label4,
       .words = "2事業年度前の売上総額が1000万円以下で、課税業者課税を選択されなかった方、また、"
                "2事業年度前の売上総額が5000万円以下で、簡易課税を選択された方は、"
                "上記の消費税非対応版を、クリックしてください。設定等の手間が省けます。",
       .row = 3},
      {.widget = &S::Label3, .words = "消費税対応版 ", .row = 4},
      {.widget = &S::Command2, .words = "O　K", .handler = &S::Command2_Click, .row = 4},
      {.widget = &S::Command3, .words = "申告サポートコーナー", .handler = &S::Command3_Click, .row = 5},
      {.widget = &S::Command4, .words = "作者紹介コーナー", .handler = &S::Command4_Click, .row = 6}}});
  TakeAlongWhenHidden<Form34, Form36>();
}

void Form17::Command1_Click() { Open(Book::Plain); }
void Form17::Command2_Click() { Open(Book::Taxed); }

void Form17::Command3_Click() { app_.screen<Form36>().Show(); }
void Form17::Command4_Click() { app_.screen<Form34>().Show(); }

// Shows the book's menu, fills the book's state from its files
// (OpenBookState) and steps aside; no other screen is made for it. A file
// that exists but cannot be read is reported with the system's description
// and the book is not opened: its screens would otherwise show defaults that
// a save could write over the stored tables.
void Form17::Open(Book book) {
  const BookScreens& screens = ScreensOf(book);
  const std::optional<Book> openBefore = openBook_;
  Form& menu = screens.menu(app_);
  const bool menuWasShown = menu.Visible();
  openBook_ = book;
  menu.Show();
  const bool opened =
      Told(OpenBookState(app_.book(book), BookFilePathsOn(app_.desktop().DriveRoot(), book)));
  if (opened) {
    Hide();
    return;
  }
  if (!menuWasShown) menu.Hide();
  openBook_ = openBefore;
  Show();
}

}  // namespace ledgerdesk
