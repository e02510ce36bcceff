#include "setup/pl_accounts_screen.h"

#include "books/account_tables.h"

namespace ledgerdesk {

// Left, top, width and height in twips. The grid, all 24 lines and every
// column but the taxed book's hidden one whole, takes the left under the
// titles; the registration row stands right of it, its lists tall enough
// for five items, the hint under it and the buttons at the foot of the grid.
// The row stands beside the grid, not above it: with lists of five items it
// would push the grid's foot off a laptop's screen.
const PLAccountsLook& PLAccountsLookOf(Book book) {
  using S = PLAccountsScreen;
  static const PLAccountsLook plain{
      .look = {.area = {12900, 9255},
               .parts = Joined<S>({
                   {{.widget = &S::Label1, .words = "損益計算書", .place = {120, 120, 1335, 300}},
                    {.widget = &S::Label2, .words = "不動産所得用（税務申告と同じ名称を使用）",
                     .place = {120, 480, 3690, 300}},
                    {.widget = &S::MSFlexGrid1, .place = {120, 840, 5925, 8295}},
                    {.widget = &S::Label3, .words = "勘定科目入力", .place = {6165, 840, 1215, 495}},
                    {.widget = &S::List1, .place = {7440, 840, 900, 1410}},
                    {.widget = &S::Text1, .maxLength = kAccountNameChars, .place = {8400, 840, 3015, 495}},
                    {.widget = &S::Command1, .words = "O  K", .handler = &S::RegisterLine,
                     .place = {11475, 840, 975, 495}},
                    {.widget = &S::Text2,
                     .words = "コード番号は、選択した数字をクリックして、青色に反転させてください。",
                     .locked = true, .place = {6165, 2370, 6615, 375}}},
                   SideBySide<S>({6165, 8640, 1095, 495}, 60,
                                 {{.widget = &S::Command4, .words = "保 存", .handler = &S::Store},
                                  {.widget = &S::Command5, .words = "ファイル開", .handler = &S::Reload},
                                  {.widget = &S::Command6, .words = "メニュー", .handler = &S::StoreThenMenu},
                                  {.widget = &S::Command2, .words = "印 刷", .handler = &S::Print}})})},
      .codes = &S::List1,
      .classes = nullptr,
  };
  static const PLAccountsLook taxed{
      .look = {.area = {16215, 9255},
               .parts = Joined<S>({
                   {{.widget = &S::Label1, .words = "損益計算書", .place = {120, 120, 1335, 300}},
                    {.widget = &S::Label2, .words = "不動産所得用（税務申告と同様の勘定科目を使用）",
                     .place = {120, 480, 4230, 300}},
                    {.widget = &S::MSFlexGrid1, .place = {120, 840, 6720, 8295}},
                    {.widget = &S::Label5, .words = "コードNO", .place = {6960, 840, 900, 495}},
                    {.widget = &S::List2, .place = {7920, 840, 900, 1410}},
                    {.widget = &S::Label3, .words = "勘定科目入力", .place = {8880, 840, 1215, 495}},
                    {.widget = &S::Text1, .maxLength = kAccountNameChars, .place = {10155, 840, 3015, 495}},
                    {.widget = &S::Label4, .words = "消費税", .place = {13230, 840, 675, 495}},
                    {.widget = &S::List1, .place = {13965, 840, 1095, 1410}},
                    {.widget = &S::Command1, .words = "O K", .handler = &S::RegisterLine,
                     .place = {15120, 840, 975, 495}},
                    {.widget = &S::Text2,
                     .words = "コード番号等は、選択した数字等をクリックして、青色に反転させてください。",
                     .locked = true, .place = {6960, 2370, 6855, 375}}},
                   SideBySide<S>({6960, 8640, 1095, 495}, 60,
                                 {{.widget = &S::Command5, .words = "保　存", .handler = &S::Store},
                                  {.widget = &S::Command4, .words = "ファイル開", .handler = &S::Reload},
                                  {.widget = &S::Command2, .words = "メニュー", .handler = &S::StoreThenMenu},
                                  {.widget = &S::Command3, .words = "印　刷", .handler = &S::Print}})})},
      .codes = &S::List2,
      .classes = &S::List1,
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
