/*
 * Runs the opening balance sheet screen for both books from one class. OpeningBalancesLookOf picks
 * a fixed per-book look: widget placements, words, the handler bound to each button, and pointers
 * to the members that serve as hint, warning and tax-class lists. The constructor places the
 * widgets from that look, and Form_Load fills the grid's columns and code lists from the book's
 * layout. Each handler passes the grid, the book's layout and file, and the look's chosen widgets
 * to shared AccountScreen routines. Form6 and Form20 are this class bound to the plain and the
 * taxed book.
 */
#include "setup/opening_balances_screen.h"

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "common/tax.h"
#include "platform/controls.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"

namespace ledgerdesk {

// Left, top, width and height in twips. The grid, all 25 rows and both sides
// whole, takes the left under the title; the registration rows (names,
// opening balances, and the taxed book's tax classes) stand one under the
// other right of it, sharing their columns, each list tall enough for five
// items; under them the hint, and at the foot of the grid the warning and the
// row of buttons. The rows stand beside the grid, not above it: with lists of
// five items they would push its foot off a laptop's screen.
const OpeningBalancesLook& OpeningBalancesLookOf(Book book) {
  using namespace look_parts;
  using S = OpeningBalancesScreen;
  // With classCodes and classes null, Form_Load stops after the two code lists, so the plain
  // screen has no tax-class row. Its "次 頁" button leads to Form7.
  static const OpeningBalancesLook plain{
      .area = {19275, 9225},
      .places = {{Words(&S::Label1, "貸借対照表（資産負債調）"), {120, 120, 2400, 300}},
                 {GridPart(&S::MSFlexGrid1), {120, 480, 10560, 8625}},
                 {Words(&S::Label3, "コードＮＯ"), {10800, 480, 975, 495}},
                 {List(&S::List1), {11835, 480, 900, 1410}},
                 {Words(&S::Label4, "勘定科目の登録"), {12795, 480, 1335, 495}},
                 {Box(&S::Text1), {14190, 480, 3015, 495}},
                 {Words(&S::Label5, "全角入力"), {17265, 480, 855, 495}},
                 {Press(&S::Command2, "Ｏ　Ｋ", &S::RegisterName), {18180, 480, 975, 495}},
                 {Words(&S::Label6, "コードＮＯ"), {10800, 2010, 975, 495}},
                 {List(&S::List2), {11835, 2010, 900, 1410}},
                 {Words(&S::Label7, "開始残高の登録"), {12795, 2010, 1335, 495}},
                 {Box(&S::Text2), {14190, 2010, 3015, 495}},
                 {Words(&S::Label8, "半角入力"), {17265, 2010, 855, 495}},
                 {Press(&S::Command3, "Ｏ　Ｋ", &S::RegisterBalance), {18180, 2010, 975, 495}},
                 {Box(&S::Text3,
                      "コード番号は、選択した数字をクリックして、青色に反転させてください。"),
                  {10800, 3600, 6600, 495}},
                 {Words(&S::Label2, ""), {10800, 8010, 1575, 495}},
                 {Press(&S::Command1, "次 頁", &S::StoreThenNext), {10800, 8610, 1095, 495}},
                 {Press(&S::Command4, "ファイル開", &S::Reload), {11955, 8610, 1095, 495}},
                 {Press(&S::Command5, "保　存", &S::StoreTotals), {13110, 8610, 1095, 495}},
                 {Press(&S::Command6, "メニュー", &S::BackToMenu), {14265, 8610, 1095, 495}},
                 {Press(&S::Command7, "印 刷", &S::Print), {15420, 8610, 1095, 495}}},
      .hintLines = TextBox::Lines::Single,
      .hint = &S::Text3,
      .warning = &S::Label2,
      .classCodes = nullptr,
      .classes = nullptr,
      .next = ScreenAt<Form7>,
  };
  // Buttons of the same name are bound to different handlers here than in the plain look: Command1
  // registers a name rather than storing and moving on. The warning is Label8, while Label2 is
  // only a caption. Reloading goes through ReloadReporting.
  static const OpeningBalancesLook taxed{
      .area = {19965, 9225},
      .places = {{Words(&S::Label1, "貸借対照表（資産負債調）"), {120, 120, 2400, 300}},
                 {GridPart(&S::MSFlexGrid1), {120, 480, 11760, 8625}},
                 {Words(&S::Label5, "コードNO"), {12000, 480, 900, 495}},
                 {List(&S::List1), {12960, 480, 900, 1410}},
                 {Words(&S::Label2, "勘定科目登録"), {13920, 480, 1215, 495}},
                 {Box(&S::Text1), {15195, 480, 2700, 495}},
                 {Press(&S::Command1, "O　K", &S::RegisterName), {17955, 480, 975, 495}},
                 {Words(&S::Label7, "全角入力"), {18990, 480, 855, 495}},
                 {Words(&S::Label6, "コードNO"), {12000, 2010, 900, 495}},
                 {List(&S::List2), {12960, 2010, 900, 1410}},
                 {Words(&S::Label3, "開始残高登録"), {13920, 2010, 1215, 495}},
                 {Box(&S::Text2), {15195, 2010, 2700, 495}},
                 {Press(&S::Command2, "O　K", &S::RegisterBalance), {17955, 2010, 975, 495}},
                 {Words(&S::Label10, "半角入力"), {18990, 2010, 855, 495}},
                 {Words(&S::Label9, "コードNO"), {12000, 3540, 900, 495}},
                 {List(&S::List4), {12960, 3540, 900, 1410}},
                 {Words(&S::Label4, "消費税の登録"), {13920, 3540, 1215, 495}},
                 {List(&S::List3), {15195, 3540, 2700, 1410}},
                 {Press(&S::Command8, "O K", &S::RegisterClass), {17955, 3540, 975, 495}},
                 {Box(&S::Text3,
                      "コード番号等は、選択した数字等\nをクリックして、青色に反転させて\nください。"),
                  {12000, 5070, 3375, 1005}},
                 {Words(&S::Label8, ""), {12000, 8010, 1575, 495}},
                 {Press(&S::Command3, "次　頁", &S::StoreThenNext), {12000, 8610, 1215, 495}},
                 {Press(&S::Command4, "メニュー", &S::BackToMenu), {13275, 8610, 1215, 495}},
                 {Press(&S::Command5, "印　刷", &S::Print), {14550, 8610, 1215, 495}},
                 {Press(&S::Command6, "ファイル開", &S::ReloadReporting), {15825, 8610, 1215, 495}},
                 {Press(&S::Command7, "保　存", &S::StoreTotals), {17100, 8610, 1215, 495}}},
      .hintLines = TextBox::Lines::Multi,
      .hint = &S::Text3,
      .warning = &S::Label8,
      .classCodes = &S::List4,
      .classes = &S::List3,
      .next = ScreenAt<Form21>,
  };
  // Any book other than Plain gets the taxed look. Both looks are function-local statics built on
  // the first call, so the reference held in look_ stays valid for the life of the program.
  return book == Book::Plain ? plain : taxed;
}

namespace {

// Both helpers look the book's parts up again on every call rather than caching them in the
// screen.
const OpeningBalanceLayout& SheetLayout(Book book) { return PartsOf(book).openingBalances; }
std::string_view SheetFile(Book book) { return PartsOf(book).files.openingBalances; }

}  // namespace

// The hint and the warning are different members in each book, so they are reached through the
// look's pointers to members. The name box is Text1 in both books and is named directly.
OpeningBalancesScreen::OpeningBalancesScreen(App& app, std::string name, Book book)
    : AccountScreen(app, std::move(name), book), look_(OpeningBalancesLookOf(book)), book_(book) {
  (this->*look_.hint).setLocked(true);
  Text1.setMaxLength(kAccountNameChars);
  (this->*look_.warning).setForeColor(kRed);
  PlaceWidgets(look_.area, ArrangedPlaces(*this, look_.places));
}

// The columns are laid out first. Then List1 gets the name codes and List2 the amount codes, in
// the layout's order.
void OpeningBalancesScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, SheetLayout(book_).columns);
  for (const auto& code : SheetLayout(book_).nameCodes) List1.AddItem(code);
  for (const auto& code : SheetLayout(book_).amountCodes) List2.AddItem(code);
  // The plain look has no class lists, so nothing more is filled.
  if (look_.classes == nullptr) return;
  for (const auto taxClass : kTaxClasses) (this->*look_.classes).AddItem(std::string(taxClass));
  // The tax-class code list takes the same amount codes as List2, so a class is registered against
  // the codes that carry balances.
  for (const auto& code : SheetLayout(book_).amountCodes) (this->*look_.classCodes).AddItem(code);
}

void OpeningBalancesScreen::RegisterName() {
  RegisterOpeningName(MSFlexGrid1, SheetLayout(book_), List1, Text1);
}

void OpeningBalancesScreen::RegisterBalance() {
  // The book's own warning label is handed over, which is Label2 on the plain screen and Label8 on
  // the taxed one.
  RegisterOpeningBalance(MSFlexGrid1, SheetLayout(book_), List2, Text2, this->*look_.warning);
}

void OpeningBalancesScreen::RegisterClass() {
  RegisterOpeningClass(MSFlexGrid1, SheetLayout(book_), this->*look_.classCodes,
                       this->*look_.classes);
}

void OpeningBalancesScreen::StoreTotals() {
  StoreWithTotals(MSFlexGrid1, SheetLayout(book_), SheetFile(book_), this->*look_.warning);
}

// The screen moves on only when StoreTable reports success. look_.next builds the next screen from
// app_: Form7 for the plain book, Form21 for the taxed one.
void OpeningBalancesScreen::StoreThenNext() {
  // The totals row goes out as it stands, without being recomputed.
  if (StoreTable(MSFlexGrid1, SheetFile(book_))) GoTo(look_.next(app_));
}

void OpeningBalancesScreen::Reload() { ReloadTable(MSFlexGrid1, SheetFile(book_)); }

// This differs from Reload only by MissingFile::Report, and only the taxed look binds it.
void OpeningBalancesScreen::ReloadReporting() {
  ReloadTable(MSFlexGrid1, SheetFile(book_), MissingFile::Report);
}

// The screen goes to the book's menu without storing the grid.
void OpeningBalancesScreen::BackToMenu() { GoTo(BookMenu(app_, book_)); }

void OpeningBalancesScreen::Print() { PrintTable(MSFlexGrid1, SheetLayout(book_).print); }

// The two screen classes differ only in their name and book; everything else comes from the look.
Form6::Form6(App& app) : OpeningBalancesScreen(app, "Form6", Book::Plain) {}
Form20::Form20(App& app) : OpeningBalancesScreen(app, "Form20", Book::Taxed) {}

}  // namespace ledgerdesk
