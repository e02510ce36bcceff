/*
 * Gives the two set-up screens their per-book look. Each look holds rows of captions, the name box
 * and buttons bound to SetupScreen handlers, the title prefix shown after file creation, and the
 * account screen that the accounts button opens. Form4 and Form18 are SetupScreen bound to the
 * plain and the taxed book.
 */
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/setup_screen.h"

namespace ledgerdesk {
namespace {

using S = SetupScreen;

}  // namespace

// Any book other than Plain gets the taxed look. Both looks are statics built on the first call.
const SetupScreenLook& SetupScreenLookOf(Book book) {
  using namespace look_parts;
  // The plain accounts button is bound to OpenAccounts and leads to Form6. Files created here put
  // "form4" before the path in the window title.
  static const SetupScreenLook plain{
      .rows = {{Words(&S::Label1, "基　本　事　項")},
               {Words(&S::Label2, "氏　　　名"), Box(&S::Text1),
                Press(&S::Command4, "登　録", &S::StoreName)},
               {Press(&S::Command3, "メニュー", &S::BackToMenu)},
               {Words(&S::Label33, "ファイルの作成")},
               {Words(&S::Label3,
                      "「hinoki」というフォルダーの中に,「data03p」と「data03b」と「data03c」と「data03aa」"
                      "と「data03no」というファイルがあるか確認してください。無ければ作成してください。　")},
               {Press(&S::Command1, "実　行", &S::CreateFile)},
               {Words(&S::Label11, "利用する会計の内容")},
               {Words(&S::Label12, "1.個人不動産"), Words(&S::Label16, "消費税なし")},
               {Words(&S::Label15, "勘定科目登録"), Words(&S::Label17, "開始残高入力"),
                Press(&S::Command2, "実　行", &S::OpenAccounts)}},
      .createdTitle = "form4",
      .accounts = ScreenAt<Form6>,
  };
  // The creation button shares a row with its caption here. The accounts button is bound to
  // OpenAccountsStoringName rather than OpenAccounts and leads to Form20.
  static const SetupScreenLook taxed{
      .rows = {{Words(&S::Label1, "基　本　事　項")},
               {Words(&S::Label3, "氏　　名"), Box(&S::Text1),
                Press(&S::Command4, "登録", &S::StoreName)},
               {Press(&S::Command1, "メニュー", &S::BackToMenu)},
               {Words(&S::Label5, "ファイルの作成"), Press(&S::Command2, "実　行", &S::CreateFile)},
               {Words(&S::Label4,
                      "Cドライブの「hinoki」というフォルダーの中に,　「data03p2」と「data03b2」と「data03c2」と"
                      "　「data03aa」と「data03no2」というファイルがあるか確認してください。無ければ作成してくだ"
                      "さい。　")},
               {Words(&S::Label6, "利用する会計の内容")},
               {Words(&S::Label7, "1.　個人不動産　消費税対応")},
               {Words(&S::Label8, "勘定科目登録・開始残高入力を行います"),
                Press(&S::Command3, "実　行", &S::OpenAccountsStoringName)}},
      .createdTitle = "form18",
      .accounts = ScreenAt<Form20>,
  };
  return book == Book::Plain ? plain : taxed;
}

// Only the screen name and book differ between the two classes.
Form4::Form4(App& app) : SetupScreen(app, "form4", Book::Plain) {}
Form18::Form18(App& app) : SetupScreen(app, "Form18", Book::Taxed) {}

}  // namespace ledgerdesk
