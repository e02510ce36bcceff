#include "ledger/ledger_screen.h"

namespace ledgerdesk {

const LedgerLook& LedgerLookOf(Book book) {
  using S = LedgerScreen;
  using enum TextAlignment;
  // Left, top, width and height in twips. The title across the top, the
  // code row under it with the hint under the code box; the buttons in a
  // column at the left edge and the grid filling the rest, wide enough for
  // every column, its counter-account column with room for the longest
  // account name, and the name label too. The support button is square.
  // The screen's face is the Gothic one but for the hint's and the support
  // button's.
  constexpr Face kWords{.name = kGothic, .size = 12};
  static const LedgerLook plain{
      .look = {.area = {16050, 10470}, .backColor = 0xC0C0FF, .parts = {
          {.widget = &S::Label6, .words = "画面元帳", .face = {.name = kGothic, .size = 14.25},
           .back = 0xFFFFC0, .alignment = Center, .place = {120, 120, 15810, 495}},
          {.widget = &S::Label1, .words = "科目コード", .face = kWords, .back = 0xFFE0C0,
           .alignment = Center, .place = {120, 720, 1455, 495}},
          {.widget = &S::Text1, .face = {.name = kGothic, .size = 11.25}, .back = 0xFFFFC0,
           .alignment = Center, .place = {1680, 720, 1095, 495}},
          {.widget = &S::Command1, .words = "ＯＫ", .handler = &S::ShowAccount, .face = kWords,
           .back = 0xFFFF00, .place = {2880, 720, 855, 495}},
          {.widget = &S::Label4, .face = kWords, .back = 0xFFE0C0, .fore = 0x0000FF,
           .alignment = Center, .place = {3840, 720, 3480, 495}},
          {.widget = &S::Command3, .words = "クリアー", .handler = &S::Clear, .face = kWords,
           .back = 0xC0FFC0, .place = {7425, 720, 1335, 495}},
          {.widget = &S::Label5, .words = "半角小文字", .fore = 0xC00000, .alignment = Center,
           .place = {1680, 1215, 1095, 285}},
          {.widget = &S::Command4, .words = "印　刷", .handler = &S::Print, .face = kWords,
           .back = 0xC0FFC0, .place = {120, 1620, 2520, 495}},
          {.widget = &S::Command2, .words = "メニュー", .handler = &S::BackToMenu, .face = kWords,
           .back = 0xFFC0C0, .place = {120, 2220, 2520, 495}},
          {.widget = &S::Command6, .words = "申告・相談有料サポート窓口", .handler = &S::ShowSupport,
           .back = 0xFFFF80, .place = {120, 2820, 2520, 2520}},
          {.widget = &S::MSFlexGrid1, .face = {.name = kGothic, .size = kLedgerGridPoints},
           .back = 0xFFFFC0, .fore = kBlack, .grid = {.fixed = 0xFFC0C0, .beyond = 0xC0FFC0},
           .place = {2760, 1620, 13170, 8730}}},
          .tabOrder = {&S::Text1, &S::Command1, &S::Command3, &S::Command4, &S::Command2,
                       &S::Command6}},
      .help = false,
  };
  // Left, top, width and height in twips. The tax ledgers' buttons one
  // under the other at the top right, the title across the top beside them;
  // the code row under both, with the hint under the heading and the code
  // box and the help under "O　K"; the grid fills the rest, wide enough for
  // every column, its counter-account column with room for the longest
  // account name, and the name label too. The screen's face is the Mincho
  // one but for the code's heading.
  constexpr Face kButtons{.name = kMincho, .size = 12};
  constexpr Face kSmall{.name = kMincho, .size = 11.25};
  static const LedgerLook taxed{
      .look = {.area = {14310, 10470}, .backColor = 0xC0FFC0, .parts = {
          {.widget = &S::Label1, .words = "画面元帳", .face = {.name = kMincho, .size = 18},
           .back = 0xC0C0FF, .alignment = Center, .place = {120, 120, 12615, 1050}},
          {.widget = &S::Command5, .words = "仮払消費税", .handler = &S::ShowInputTax, .face = kSmall,
           .back = 0xFFC080, .place = {12855, 120, 1335, 495}},
          {.widget = &S::Command6, .words = "仮受消費税", .handler = &S::ShowOutputTax, .face = kSmall,
           .back = 0xFFC080, .place = {12855, 675, 1335, 495}},
          {.widget = &S::Command4, .words = "印　刷", .handler = &S::Print, .face = kButtons,
           .back = 0x00FF00, .place = {120, 1290, 1095, 495}},
          {.widget = &S::Command3, .words = "メニュー", .handler = &S::BackToMenu, .face = kButtons,
           .back = 0x00FFFF, .place = {1335, 1290, 1215, 495}},
          {.widget = &S::Label2, .words = "勘定科目", .face = {.name = kGothic, .size = 15.75},
           .back = 0xFFE0C0, .place = {2670, 1290, 1455, 495}},
          {.widget = &S::Text1, .face = kSmall, .back = 0xFFFFC0, .alignment = Center,
           .place = {4125, 1290, 1095, 495}},
          {.widget = &S::Command1, .words = "O　K", .handler = &S::ShowAccount, .face = kSmall,
           .back = 0xFFFF00, .place = {5340, 1290, 855, 495}},
          {.widget = &S::Label4, .face = {.name = kMincho, .size = 12, .bold = true}, .back = 0xFFFFC0,
           .fore = 0x0000FF, .alignment = Center, .place = {6315, 1290, 3480, 495}},
          {.widget = &S::Command2, .words = "クリアー", .handler = &S::Clear, .face = kButtons,
           .back = 0xFFC0FF, .place = {9915, 1290, 1215, 495}},
          {.widget = &S::Label3, .words = "半角小文字使用", .face = kSmall, .back = 0xFFC0C0,
           .alignment = Center, .place = {2670, 1785, 2550, 375}},
          {.widget = &S::Command7, .words = "ヘルプ", .handler = &S::ShowHelp, .face = kSmall,
           .back = 0xFFC0C0, .place = {5340, 1890, 855, 495}},
          {.widget = &S::MSFlexGrid1, .face = {.name = kMincho, .size = kLedgerGridPoints},
           .back = 0xFFFFC0,
           .grid = {.fixed = 0xC0FFFF, .selected = 0xFFFFC0, .selectedText = kBlack, .beyond = 0xC0C0FF},
           .place = {120, 2505, 14070, 7845}}},
          .tabOrder = {&S::Text1, &S::Command1, &S::Command2, &S::Command7, &S::Command5, &S::Command6,
                       &S::Command4, &S::Command3}},
      .help = true,
  };
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
