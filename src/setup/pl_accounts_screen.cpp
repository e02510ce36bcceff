/*
 * Runs the profit-and-loss account screen for both books. PLAccountsLookOf picks a static per-book
 * look that holds the code list and, for the taxed book only, a tax-class list, both reached
 * through pointers to members. Lines are registered into the grid and stored to the book's file.
 * Each successful store also copies the grid into the book's plAccountsAsStored table, and that
 * copy is what PutBackAsStored restores when the user leaves without storing.
 */
#include "setup/pl_accounts_screen.h"

#include <filesystem>

#include "app/book_screens.h"
#include "app/shown_grid_file.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "common/tax.h"
#include "platform/text_file.h"
#include "setup/form21.h"
#include "setup/form7.h"

namespace ledgerdesk {

// Left, top, width and height in twips. The grid, all 24 lines and every
// column but the taxed book's hidden one whole, takes the left under the
// titles; the registration row stands right of it, its lists tall enough
// for five items, the hint under it and the buttons at the foot of the grid.
// The row stands beside the grid, not above it: with lists of five items it
// would push the grid's foot off a laptop's screen.
const PLAccountsLook& PLAccountsLookOf(Book book) {
  using namespace look_parts;
  using S = PLAccountsScreen;
  // On the plain screen List1 is the code list, and there is no class list.
  static const PLAccountsLook plain{
      .area = {12900, 9255},
      .places = {{Words(&S::Label1, "損益計算書"), {120, 120, 1335, 300}},
                 {Words(&S::Label2, "不動産所得用（税務申告と同じ名称を使用）"), {120, 480, 3690, 300}},
                 {GridPart(&S::MSFlexGrid1), {120, 840, 5925, 8295}},
                 {Words(&S::Label3, "勘定科目入力"), {6165, 840, 1215, 495}},
                 {List(&S::List1), {7440, 840, 900, 1410}},
                 {Box(&S::Text1), {8400, 840, 3015, 495}},
                 {Press(&S::Command1, "O  K", &S::RegisterLine), {11475, 840, 975, 495}},
                 {Box(&S::Text2, "コード番号は、選択した数字をクリックして、青色に反転させてください。"),
                  {6165, 2370, 6615, 375}},
                 {Press(&S::Command4, "保 存", &S::Store), {6165, 8640, 1095, 495}},
                 {Press(&S::Command5, "ファイル開", &S::Reload), {7320, 8640, 1095, 495}},
                 {Press(&S::Command6, "メニュー", &S::StoreThenMenu), {8475, 8640, 1095, 495}},
                 {Press(&S::Command2, "印 刷", &S::Print), {9630, 8640, 1095, 495}}},
      .codes = &S::List1,
      .classes = nullptr,
  };
  // The list roles are swapped from the plain look: List2 holds the codes and List1 the tax
  // classes. The buttons are also bound to different handlers than their plain namesakes.
  static const PLAccountsLook taxed{
      .area = {16215, 9255},
      .places = {{Words(&S::Label1, "損益計算書"), {120, 120, 1335, 300}},
                 {Words(&S::Label2, "不動産所得用（税務申告と同様の勘定科目を使用）"),
                  {120, 480, 4230, 300}},
                 {GridPart(&S::MSFlexGrid1), {120, 840, 6720, 8295}},
                 {Words(&S::Label5, "コードNO"), {6960, 840, 900, 495}},
                 {List(&S::List2), {7920, 840, 900, 1410}},
                 {Words(&S::Label3, "勘定科目入力"), {8880, 840, 1215, 495}},
                 {Box(&S::Text1), {10155, 840, 3015, 495}},
                 {Words(&S::Label4, "消費税"), {13230, 840, 675, 495}},
                 {List(&S::List1), {13965, 840, 1095, 1410}},
                 {Press(&S::Command1, "O K", &S::RegisterLine), {15120, 840, 975, 495}},
                 {Box(&S::Text2,
                      "コード番号等は、選択した数字等をクリックして、青色に反転させてください。"),
                  {6960, 2370, 6855, 375}},
                 {Press(&S::Command5, "保　存", &S::Store), {6960, 8640, 1095, 495}},
                 {Press(&S::Command4, "ファイル開", &S::Reload), {8115, 8640, 1095, 495}},
                 {Press(&S::Command2, "メニュー", &S::StoreThenMenu), {9270, 8640, 1095, 495}},
                 {Press(&S::Command3, "印　刷", &S::Print), {10425, 8640, 1095, 495}}},
      .codes = &S::List2,
      .classes = &S::List1,
  };
  // Any book other than Plain gets the taxed look.
  return book == Book::Plain ? plain : taxed;
}

namespace {

const PLAccountLayout& LinesLayout(Book book) { return PartsOf(book).plAccounts; }
std::string_view LinesFile(Book book) { return PartsOf(book).files.plAccounts; }

}  // namespace

PLAccountsScreen::PLAccountsScreen(App& app, std::string name, Book book)
    : AccountScreen(app, std::move(name), book),
      book_(book),
      look_(PLAccountsLookOf(book)) {
  // Text2 is the hint and Text1 the name box in both looks, so they are set directly here rather
  // than through the look.
  Text2.setLocked(true);
  Text1.setMaxLength(kAccountNameChars);
  PlaceWidgets(look_.area, ArrangedPlaces(*this, look_.places));
}

// Both books offer the same user-named codes from kUserNamedPLCodes; only the taxed screen also
// fills the class list.
void PLAccountsScreen::Form_Load() {
  LayOutColumns(MSFlexGrid1, LinesLayout(book_).columns);
  if (look_.classes != nullptr) {
    for (const auto taxClass : kTaxClasses) (this->*look_.classes).AddItem(std::string(taxClass));
  }
  for (const auto code : kUserNamedPLCodes) (this->*look_.codes).AddItem(std::string(code));
}

void PLAccountsScreen::RegisterLine() {
  // A null pointer tells RegisterPLLine that this book has no class list.
  const ListBox* classes = look_.classes == nullptr ? nullptr : &(this->*look_.classes);
  RegisterPLLine(MSFlexGrid1, LinesLayout(book_), this->*look_.codes, Text1, classes);
}

// The cell table passed to the callback is not used. Loading goes through the book's
// LoadPLAccounts with the path of the book's file.
void PLAccountsScreen::LoadStored() {
  StoreOrLoadShown(MSFlexGrid1, [this](CellTable&) {
    app_.book(book_).LoadPLAccounts(app_.Path(LinesFile(book_)));
  });
}

void PLAccountsScreen::Store() { StoreLines(); }

// Load failures are reported through ReportingSystemErrors.
void PLAccountsScreen::Reload() { ReportingSystemErrors([this] { LoadStored(); }); }

// The screen goes to the menu only once ReadyToClose allows it.
void PLAccountsScreen::StoreThenMenu() {
  if (ReadyToClose()) GoTo(BookMenu(app_, book_));
}

// Returns true when the store succeeds. If it fails and the user answers no, the screen stays open
// with its edits. If the user answers yes, the grid is set back to the last stored copy and
// closing goes ahead.
bool PLAccountsScreen::ReadyToClose() {
  if (StoreLines()) return true;
  // The file may be damaged or the folder closed to writing, beyond the
  // user's mending here: the way out stays open.
  if (!app_.desktop().AskYesNo(std::string(kLeaveUnstoredQuestion), std::string(kProductTitle))) {
    return false;
  }
  // This drops the unstored edits, so the grid shows what was last stored.
  PutBackAsStored();
  return true;
}

// The grid is copied only after a successful store, so plAccountsAsStored follows what was last
// written to the file.
bool PLAccountsScreen::StoreLines() {
  if (!StoreTable(MSFlexGrid1, LinesFile(book_))) return false;
  KeepAsStored();
  return true;
}

// Both directions go through GridFileText, the same text form as the stored file.
void PLAccountsScreen::KeepAsStored() {
  PasteGridFileText(app_.book(book_).tables.plAccountsAsStored, GridFileText(MSFlexGrid1.Cells()));
}

void PLAccountsScreen::PutBackAsStored() {
  PasteGridFileText(MSFlexGrid1, GridFileText(app_.book(book_).tables.plAccountsAsStored));
}

void PLAccountsScreen::Print() { PrintTable(MSFlexGrid1, LinesLayout(book_).print); }

// Form7 and Form21 differ only in their name and book.
Form7::Form7(App& app) : PLAccountsScreen(app, "form7", Book::Plain) {}
Form21::Form21(App& app) : PLAccountsScreen(app, "Form21", Book::Taxed) {}

}  // namespace ledgerdesk
