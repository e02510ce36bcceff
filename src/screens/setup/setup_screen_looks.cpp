/*
 * Builds the two books' set-up screen looks as static tables. Each is a shared block of name rows
 * followed by that book's own file-creation and account rows, together with the title start and
 * the account screen that SetupScreen reads. OfBook picks the table for a book, and Form4 and
 * Form18 tie each book to its table.
 */
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/setup_screen.h"

#include <string_view>
#include <vector>

namespace ledgerdesk {
namespace {

using S = SetupScreen;

// Both books' screens open alike: the title, the user's name with its box
// and its button, then the way back to the menu.
std::vector<Part<S>> NameRows(Label S::*heading, std::string_view headingWords,
                              std::string_view store, CommandButton S::*menu) {
  // The title label is the same for both books. The heading label, the store button's words and
  // the menu button differ, so they arrive as arguments. These parts fill rows 0 to 2, so each
  // book's own parts begin at row 3.
  return {{.widget = &S::Label1, .words = "基　本　事　項", .row = 0},
          {.widget = heading, .words = headingWords, .row = 1},
          {.widget = &S::Text1, .row = 1},
          {.widget = &S::Command4, .words = store, .handler = &S::StoreName, .row = 1},
          {.widget = menu, .words = "メニュー", .handler = &S::BackToMenu, .row = 2}};
}

}  // namespace

const SetupScreenLook& SetupScreenLookOf(Book book) {
  // The plain book gives file creation a row of its own under the explanation text. Its account
  // button runs OpenAccounts, which puts the account screen in the set-up screen's place.
  static const SetupScreenLook plain{
      .look = {.parts = Joined<S>({NameRows(&S::Label2, "氏　　　名", "登　録", &S::Command3), {
          {.widget = &S::Label33, .words = "ファイルの作成", .row = 3},
          {.widget = &S::Label3,
           .words = "「hinoki」というフォルダーの中に,「data03p」と「data03b」と「data03c」と「data03aa」"
                    "と「data03no」というファイルがあるか確認してください。無ければ作成してください。　",
           .row = 4},
          {.widget = &S::Command1, .words = "実　行", .handler = &S::CreateFile, .row = 5},
          {.widget = &S::Label11, .words = "利用する会計の内容", .row = 6},
          {.widget = &S::Label12, .words = "1.個人不動産", .row = 7},
          {.widget = &S::Label16, .words = "消費税なし", .row = 7},
          {.widget = &S::Label15, .words = "勘定科目登録", .row = 8},
          {.widget = &S::Label17, .words = "開始残高入力", .row = 8},
          {.widget = &S::Command2, .words = "実　行", .handler = &S::OpenAccounts, .row = 8}}})},
      .createdTitle = "form4",
      .accounts = ScreenAt<Form6>,
  };
  // The taxed book sets the create button beside its heading on row 3. Its account button runs
  // OpenAccountsStoringName, so the account screen opens over this one and the name is stored
  // afterwards.
  static const SetupScreenLook taxed{
      .look = {.parts = Joined<S>({NameRows(&S::Label3, "氏　　名", "登録", &S::Command1), {
          {.widget = &S::Label5, .words = "ファイルの作成", .row = 3},
          {.widget = &S::Command2, .words = "実　行", .handler = &S::CreateFile, .row = 3},
          {.widget = &S::Label4,
           .words = "Cドライブの「hinoki」というフォルダーの中に,　「data03p2」と「data03b2」と「data03c2」と"
                    "　「data03aa」と「data03no2」というファイルがあるか確認してください。無ければ作成してくだ"
                    "さい。　",
           .row = 4},
          {.widget = &S::Label6, .words = "利用する会計の内容", .row = 5},
          {.widget = &S::Label7, .words = "1.　個人不動産　消費税対応", .row = 6},
          {.widget = &S::Label8, .words = "勘定科目登録・開始残高入力を行います", .row = 7},
          {.widget = &S::Command3, .words = "実　行", .handler = &S::OpenAccountsStoringName, .row = 7}}})},
      .createdTitle = "form18",
      .accounts = ScreenAt<Form20>,
  };
  // Both tables are built on the first call and kept for the whole run, so the reference each
  // screen holds in look_ stays valid.
  return OfBook(book, plain, taxed);
}

// Each form fixes only its book and its screen name; all the behaviour comes from SetupScreen.
Form4::Form4(App& app) : SetupScreen(app, "form4", Book::Plain) {}
Form18::Form18(App& app) : SetupScreen(app, "Form18", Book::Taxed) {}

}  // namespace ledgerdesk
