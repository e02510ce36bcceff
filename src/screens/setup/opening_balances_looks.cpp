/*
 * Builds each book's balance-sheet screen look once, as a static, from parts that tie a widget
 * member to its words, handler and place. TitleOverGrid gives the title and grid, the registration
 * rows are listed by hand, and SideBySide lays out the buttons; all are joined into one list.
 * Alongside the look, each book names its warning label, its tax-class lists (none for the plain
 * book) and the screen that comes next. OpeningBalancesLookOf picks one by book.
 */
#include "setup/opening_balances_screen.h"

#include <vector>

#include "books/account_tables.h"
#include "setup/form21.h"
#include "setup/form7.h"

namespace ledgerdesk {

// Left, top, width and height in twips. The grid, all 25 rows and both sides
// whole, takes the left under the title; the registration rows (names,
// opening balances, and the taxed book's tax classes) stand one under the
// other right of it, sharing their columns, each list tall enough for five
// items; under them the hint, and at the foot of the grid the warning and the
// row of buttons. The rows stand beside the grid, not above it: with lists of
// five items they would push its foot off a laptop's screen.
namespace {

using S = OpeningBalancesScreen;

// The title, and under it the grid, as wide as the book's columns.
std::vector<Part<S>> TitleOverGrid(int gridWidth) {
  // The grid's top, 480, is the title's 120 plus its height 300 and a 60 gap; its foot, 480 + 8625
  // = 9105, is where the foot buttons end too (8610 + 495).
  return {{.widget = &S::Label1, .words = "貸借対照表（資産負債調）", .place = {120, 120, 2400, 300}},
          {.widget = &S::MSFlexGrid1, .place = {120, 480, gridWidth, 8625}}};
}

}  // namespace

const OpeningBalancesLook& OpeningBalancesLookOf(Book book) {
  // Plain book: the grid ends at 120 + 10560 = 10680 and the rows start at 10800. The second row's
  // top, 2010, is the first's 480 plus the list's 1410 and a 120 gap. The OK button ends at 18180
  // + 975 = 19155, 120 short of the area's 19275 width. With no class lists, Form_Load stops after
  // the two code lists.
  static const OpeningBalancesLook plain{
      .look = {.area = {19275, 9225},
               .parts = Joined<S>({
                   TitleOverGrid(10560),
                   {{.widget = &S::Label3, .words = "コードＮＯ", .place = {10800, 480, 975, 495}},
                    {.widget = &S::List1, .place = {11835, 480, 900, 1410}},
                    {.widget = &S::Label4, .words = "勘定科目の登録", .place = {12795, 480, 1335, 495}},
                    {.widget = &S::Text1, .maxLength = kAccountNameChars, .place = {14190, 480, 3015, 495}},
                    {.widget = &S::Label5, .words = "全角入力", .place = {17265, 480, 855, 495}},
                    {.widget = &S::Command2, .words = "Ｏ　Ｋ", .handler = &S::RegisterName,
                     .place = {18180, 480, 975, 495}},
                    {.widget = &S::Label6, .words = "コードＮＯ", .place = {10800, 2010, 975, 495}},
                    {.widget = &S::List2, .place = {11835, 2010, 900, 1410}},
                    {.widget = &S::Label7, .words = "開始残高の登録", .place = {12795, 2010, 1335, 495}},
                    {.widget = &S::Text2, .place = {14190, 2010, 3015, 495}},
                    {.widget = &S::Label8, .words = "半角入力", .place = {17265, 2010, 855, 495}},
                    {.widget = &S::Command3, .words = "Ｏ　Ｋ", .handler = &S::RegisterBalance,
                     .place = {18180, 2010, 975, 495}},
                    {.widget = &S::Text3,
                     .words = "コード番号は、選択した数字をクリックして、青色に反転させてください。",
                     .locked = true, .place = {10800, 3600, 6600, 495}},
                    {.widget = &S::Label2, .fore = kRed, .place = {10800, 8010, 1575, 495}}},
                   SideBySide<S>({10800, 8610, 1095, 495}, 60,
                                 {{.widget = &S::Command1, .words = "次 頁", .handler = &S::StoreThenNext},
                                  {.widget = &S::Command4, .words = "ファイル開", .handler = &S::Reload},
                                  {.widget = &S::Command5, .words = "保　存", .handler = &S::StoreTotals},
                                  {.widget = &S::Command6, .words = "メニュー", .handler = &S::BackToMenu},
                                  {.widget = &S::Command7, .words = "印 刷", .handler = &S::Print}})})},
      .warning = &S::Label2,
      .classCodes = nullptr,
      .classes = nullptr,
      .next = ScreenAt<Form7>,
  };
  // Taxed book: the grid is 1200 wider, so every row moves right to 12000. A third row at 3540
  // (2010 + 1410 + 120) registers tax classes, and the hint drops to 5070 by the same step. Its
  // right edge, 18990 + 855 = 19845, again leaves 120 of the 19965 area. Label2 is a caption here
  // while Label8 is the warning, which is why the look names its warning widget. The file button
  // here runs ReloadReporting, where the plain book's runs Reload.
  static const OpeningBalancesLook taxed{
      .look = {.area = {19965, 9225},
               .parts = Joined<S>({
                   TitleOverGrid(11760),
                   {{.widget = &S::Label5, .words = "コードNO", .place = {12000, 480, 900, 495}},
                    {.widget = &S::List1, .place = {12960, 480, 900, 1410}},
                    {.widget = &S::Label2, .words = "勘定科目登録", .place = {13920, 480, 1215, 495}},
                    {.widget = &S::Text1, .maxLength = kAccountNameChars, .place = {15195, 480, 2700, 495}},
                    {.widget = &S::Command1, .words = "O　K", .handler = &S::RegisterName,
                     .place = {17955, 480, 975, 495}},
                    {.widget = &S::Label7, .words = "全角入力", .place = {18990, 480, 855, 495}},
                    {.widget = &S::Label6, .words = "コードNO", .place = {12000, 2010, 900, 495}},
                    {.widget = &S::List2, .place = {12960, 2010, 900, 1410}},
                    {.widget = &S::Label3, .words = "開始残高登録", .place = {13920, 2010, 1215, 495}},
                    {.widget = &S::Text2, .place = {15195, 2010, 2700, 495}},
                    {.widget = &S::Command2, .words = "O　K", .handler = &S::RegisterBalance,
                     .place = {17955, 2010, 975, 495}},
                    {.widget = &S::Label10, .words = "半角入力", .place = {18990, 2010, 855, 495}},
                    {.widget = &S::Label9, .words = "コードNO", .place = {12000, 3540, 900, 495}},
                    {.widget = &S::List4, .place = {12960, 3540, 900, 1410}},
                    {.widget = &S::Label4, .words = "消費税の登録", .place = {13920, 3540, 1215, 495}},
                    {.widget = &S::List3, .place = {15195, 3540, 2700, 1410}},
                    {.widget = &S::Command8, .words = "O K", .handler = &S::RegisterClass,
                     .place = {17955, 3540, 975, 495}},
                    {.widget = &S::Text3,
                     .words = "コード番号等は、選択した数字等\nをクリックして、青色に反転させて\nください。",
                     .lines = TextBox::Lines::Multi, .locked = true, .place = {12000, 5070, 3375, 1005}},
                    {.widget = &S::Label8, .fore = kRed, .place = {12000, 8010, 1575, 495}}},
                   SideBySide<S>({12000, 8610, 1215, 495}, 60,
                                 {{.widget = &S::Command3, .words = "次　頁", .handler = &S::StoreThenNext},
                                  {.widget = &S::Command4, .words = "メニュー", .handler = &S::BackToMenu},
                                  {.widget = &S::Command5, .words = "印　刷", .handler = &S::Print},
                                  {.widget = &S::Command6, .words = "ファイル開", .handler = &S::ReloadReporting},
                                  {.widget = &S::Command7, .words = "保　存", .handler = &S::StoreTotals}})})},
      .warning = &S::Label8,
      .classCodes = &S::List4,
      .classes = &S::List3,
      .next = ScreenAt<Form21>,
  };
  // Both looks are built on the first call and live on, so the reference each screen keeps in
  // look_ stays valid.
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
