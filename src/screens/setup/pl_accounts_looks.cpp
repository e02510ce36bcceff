#include "setup/pl_accounts_screen.h"

#include <array>
#include <string_view>
#include <vector>

#include "books/account_tables.h"

namespace ledgerdesk {

// Left, top, width and height in twips. The grid, all 24 lines and every
// column but the taxed book's hidden one whole, takes the left under the
// titles; the registration row stands right of it, its lists tall enough
// for five items, the hint under it and the buttons at the foot of the grid.
// The row stands beside the grid, not above it: with lists of five items it
// would push the grid's foot off a laptop's screen.
namespace {

using S = PLAccountsScreen;

// The buttons at the foot of the grid, side by side from `left`: store,
// reload, store and go back to the menu, print.
std::vector<Part<S>> FootButtons(int left, std::array<CommandButton S::*, 4> buttons,
                                 std::array<std::string_view, 4> captions) {
  return SideBySide<S>({left, 8640, 1095, 495}, 60,
                       {{.widget = buttons[0], .words = captions[0], .handler = &S::Store},
                        {.widget = buttons[1], .words = captions[1], .handler = &S::Reload},
                        {.widget = buttons[2], .words = captions[2], .handler = &S::StoreThenMenu},
                        {.widget = buttons[3], .words = captions[3], .handler = &S::Print}});
}

}  // namespace

const PLAccountsLook& PLAccountsLookOf(Book book) {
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
                   FootButtons(6165, {&S::Command4, &S::Command5, &S::Command6, &S::Command2},
                               {"保 存", "ファイル開", "メニュー", "印 刷"})})},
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
                   FootButtons(6960, {&S::Command5, &S::Command4, &S::Command2, &S::Command3},
                               {"保　存", "ファイル開", "メニュー", "印　刷"})})},
      .codes = &S::List2,
      .classes = &S::List1,
  };
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
