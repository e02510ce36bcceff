#include "journal/form2.h"

#include "common/errors.h"
#include "ledger/form3.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form37.h"

namespace ledgerdesk {

namespace {

using S = form2;

// Left, top, width and height in twips. The grid is as wide as its name
// columns, each with room for the longest account name, need; the window
// ends under the last button. Each heading shares the colour of the box
// below it; the title stands out, the entry row reads at a size for typing,
// and the screen's face is the Gothic one but for the menu button's.
const Look<form2>& JournalLook() {
  using enum TextAlignment;
  constexpr Face kWords{.size = 12};
  constexpr Face kTyped{.size = 11.25};
  static const Look<form2> look{
      .area = {14055, 9735},
      .parts = {{.widget = &S::Label1, .words = "入力画面（仕訳日記帳）", .face = {.size = 15.75},
                 .back = 0xFFFFC0, .alignment = Center, .place = {1560, 240, 5655, 495}},
                {.widget = &S::Command3, .words = "ヘルプ", .handler = &S::Command3_Click,
                 .face = kWords, .back = 0xFFFF80, .place = {120, 240, 1335, 495}},
                {.widget = &S::Command7, .words = "有料サポート窓口", .handler = &S::Command7_Click,
                 .face = kWords, .back = 0xFF8000, .place = {7320, 240, 3135, 495}},
                {.widget = &S::Label2, .words = "日付", .face = kWords, .back = 0xC0FFFF,
                 .alignment = Center, .place = {120, 840, 975, 255}},
                {.widget = &S::Text1, .face = kTyped, .back = 0xC0FFFF, .place = {120, 1080, 975, 435}},
                {.widget = &S::Label3, .words = "借方科目", .face = kWords, .back = 0xFFC0C0,
                 .alignment = Center, .place = {1080, 840, 1335, 255}},
                {.widget = &S::Text2, .face = kTyped, .back = 0xFFC0C0, .place = {1080, 1080, 1335, 435}},
                {.widget = &S::Label4, .words = "貸方科目", .face = kWords, .back = 0xC0FFC0,
                 .alignment = Center, .place = {2400, 840, 1335, 255}},
                {.widget = &S::Text3, .face = kTyped, .back = 0xC0FFC0, .place = {2400, 1080, 1335, 435}},
                {.widget = &S::Label5, .words = "金額", .face = kWords, .back = 0xFFE0C0,
                 .alignment = Center, .place = {3720, 840, 1575, 255}},
                {.widget = &S::Text4, .face = kTyped, .back = 0xFFE0C0, .place = {3720, 1080, 1575, 435}},
                {.widget = &S::Label6, .words = "摘　　　　要", .face = kWords, .back = 0xC0FFC0,
                 .alignment = Center, .place = {5280, 840, 3975, 255}},
                {.widget = &S::Text5, .face = kTyped, .back = 0xC0FFC0, .place = {5280, 1080, 3975, 435}},
                {.widget = &S::Label7, .words = "NO", .face = kWords, .back = 0xFFFFC0,
                 .alignment = Center, .place = {9240, 840, 615, 255}},
                {.widget = &S::Label12, .face = kWords, .back = 0xFFFFC0, .alignment = Center,
                 .place = {9240, 1080, 615, 495}},
                {.widget = &S::Label8, .words = "登録", .face = kWords, .back = 0xFFE0C0,
                 .alignment = Center, .place = {9840, 840, 855, 255}},
                {.widget = &S::Command1, .words = "ＯＫ", .handler = &S::Command1_Click,
                 .face = kWords, .back = 0xFFFF00, .place = {9840, 1080, 855, 495}},
                {.widget = &S::Command5, .words = "画面元帳", .handler = &S::Command5_Click,
                 .face = kWords, .back = 0xFFFF80, .place = {120, 1680, 1095, 735}},
                {.widget = &S::Label9, .words = "修正ＮＯ入力", .face = kWords, .back = 0xFF8080,
                 .place = {1320, 1920, 1455, 375}},
                {.widget = &S::Text7, .face = kTyped, .back = 0xFFC0C0, .place = {2760, 1920, 855, 375}},
                {.widget = &S::Command2, .words = "修正仕訳呼出", .handler = &S::Command2_Click,
                 .face = kWords, .back = 0xFFFF00, .place = {3600, 1920, 1575, 375}},
                {.widget = &S::Command6, .words = "メニュー", .handler = &S::Command6_Click,
                 .face = {.name = kMincho, .size = 12}, .back = 0x80FF80,
                 .place = {5280, 1680, 1215, 615}},
                // The validation message, in red.
                {.widget = &S::Label10, .face = kWords, .back = 0xFFFFFF, .fore = kRed,
                 .place = {6480, 1680, 4215, 615}},
                {.widget = &S::Label13, .words = "Label13", .hidden = true, .place = {10920, 1800, 615, 255}},
                {.widget = &S::MSFlexGrid1, .place = {120, 2520, 13815, 6375}},
                {.widget = &S::Command8, .words = "有料サポート窓口", .handler = &S::Command8_Click,
                 .face = kWords, .back = 0xFFFF80, .place = {840, 9000, 4095, 615}}},
      .tabOrder = {&S::Text1, &S::Text2, &S::Text3, &S::Text4, &S::Text5, &S::Command1, &S::Text7,
                   &S::Command2, &S::Command5, &S::Command6, &S::Command3, &S::Command7, &S::Command8},
  };
  return look;
}

}  // namespace

form2::form2(App& app) : JournalScreen(app, "form2", Book::Plain) {
  Dress(JournalLook());
  StartEachLoadAtTheFirstEntry(MSFlexGrid1);
  TakeAlongWhenHidden<Form16>();
  // Leaving the screen abandons a recall not stored yet: back on the screen,
  // the next "ＯＫ" registers a new line instead of replacing the recalled
  // one under a number nobody looked at again. The recalled line goes with
  // the recall, so that "ＯＫ" cannot post it a second time as a new entry.
  Subscribe([this](Event event) {
    if (event != Event::Hidden) return;
    if (Engine().GiveUpRecall()) {
      ClearEntryBoxes(Boxes());
      Text7.setText("");
    }
  });
  numbersShown_ = Numbers().Follow([this](const EntryNumbers& numbers) {
    Label12.setCaption(numbers.shown);
    if (numbers.next) Label13.setCaption(*numbers.next);
  });
}

void form2::Form_Load() { LayOutColumns(MSFlexGrid1, PartsOf(Book::Plain).journal.columns); }

// Registers the typed line at the number shown (JournalEngine::Register):
// while a recalled entry's number is shown, that entry is rewritten in
// place; otherwise it is a new entry, and the number then advances.
void form2::Command1_Click() {
  if (!AcceptTypedLine()) return;
  // The caret goes back to the start of the date, ready for the next line.
  Text1.setSelStart(0);
  Text1.SetFocus();
  HeldNumbers numbers = HoldNumbers();
  ShowRegistration(Engine().Register(TypedLineOf(Boxes())), numbers);
}

// Brings the entry numbered in Text7 back into the inputs and shows its
// number. A number that names no entry changes nothing and says nothing.
void form2::Command2_Click() {
  const Answer<RecalledLine> line = Engine().Recall(Text7.Text());
  // A refused recall changed nothing; this screen does not tell it.
  if (!line.IsDone()) return;
  journal_.ShowRecalled(line->row);
  FillEntryBoxes(Boxes(), *line);
}

void form2::Command3_Click() { app_.screen<Form16>().Show(); }

// Every registration has stored the journal already; it is stored again on
// the way to the ledger (never a journal that could not be loaded), and a
// failure is told in a box that names the file.
void form2::Command5_Click() {
  GoTo<Form3>();
  Told(journal_.Save());
}

void form2::Command6_Click() { GoTo<Form13>(); }
void form2::Command7_Click() { GoTo<Form37>(); }
void form2::Command8_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
