#include "journal/form2.h"

#include "app/book_reading.h"
#include "common/errors.h"
#include "common/number_text.h"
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

form2::form2(App& app) : Screen(app, "form2", Book::Plain) {
  Dress(JournalLook());
  TakeAlongWhenHidden<Form16>();
  // Leaving the screen abandons a recall not stored yet: back on the screen,
  // the next "ＯＫ" registers a new line instead of replacing the recalled
  // one under a number nobody looked at again. The recalled line goes with
  // the recall, so that "ＯＫ" cannot post it a second time as a new entry.
  Subscribe([this](Event event) {
    if (event != Event::Hidden) return;
    Label12.setCaption(Label13.Caption());
    if (recalledRow_) {
      ClearEntryBoxes(Boxes());
      Text7.setText("");
    }
    recalledRow_.reset();
  });
}

void form2::Form_Load() { LayOutColumns(MSFlexGrid1, PartsOf(Book::Plain).journal.columns); }

int form2::PendingCorrectionRow() const {
  if (!recalledRow_ || Label12.Caption() != NumberText(*recalledRow_)) {
    throw OutOfRangeError("the number names no recalled entry");
  }
  return *recalledRow_;
}

// Registers the typed line at Label12's number. While Label12 equals Label13
// that is the next new number, which then advances; otherwise it is a
// recalled entry, rewritten in place, and Label12 returns to the next new
// number. Everything is read and checked before the first cell is written,
// and a journal that cannot be saved over is refused before any number is
// looked at.
void form2::Command1_Click() {
  const EntryBoxes boxes = Boxes();
  if (const std::int16_t failed = ValidateEntryFields(); failed != kAllFieldsValid) {
    Label10.setCaption(std::string(ValidationMessage(Book::Plain, failed)));
    return;
  }
  Label10.setCaption("");
  if (RefuseUnstorableText(boxes.description.Text())) return;
  // The caret goes back to the start of the date, ready for the next line.
  Text1.setSelStart(0);
  Text1.SetFocus();
  Guarded([&] {
    journal_.RefuseUnlessLoadedWhole();
    const JournalLine line = ReadJournalLine(boxes);
    const bool newEntry = Label12.Caption() == Label13.Caption();
    const int row = newEntry ? journal_.NewEntryRow(Label12.Caption()) : PendingCorrectionRow();
    if (const std::optional<int> free = newEntry ? journal_.FreeNumberIfTaken(row) : std::nullopt) {
      app_.desktop().MsgBox(TakenNumberMessage(row, *free), std::string(kProductTitle));
      Label12.setCaption(NumberText(*free));
      Label13.setCaption(NumberText(*free));
      return;
    }
    const std::string next = NumberText(newEntry ? row + 1 : ToInt32(Label13.Caption()));
    const AccountChart chart = AccountChartOf(app_, Book::Plain);
    const std::optional<std::string> unconfirmed =
        journal_.Store(row, journal_.RowCells(row, line, chart), next);

    ClearEntryBoxes(boxes);
    Text7.setText("");
    // After a correction Label13 keeps its number, written back as digits
    // like Label12, so that the two compare equal again (a number file
    // holding " 5" would otherwise leave "5" and " 5" apart for good).
    Label13.setCaption(next);
    Label12.setCaption(next);
    recalledRow_.reset();
    if (unconfirmed) app_.desktop().MsgBox(*unconfirmed, std::string(kProductTitle));
  });
}

// Brings the entry numbered in Text7 back into the inputs and points Label12
// at it. A number that names no entry changes nothing and says nothing.
void form2::Command2_Click() {
  try {
    const RecalledLine line = journal_.Recall(Text7.Text());
    Label12.setCaption(NumberText(line.row));
    FillEntryBoxes(Boxes(), line);
    recalledRow_ = line.row;
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::exception&) {
    // Nothing was changed yet.
  }
}

void form2::Command3_Click() { app_.screen<Form16>().Show(); }

// Every registration has stored the journal already; it is stored again on
// the way to the ledger (never a journal that could not be loaded), and a
// failure is told in a box that names the file.
void form2::Command5_Click() {
  GoTo<Form3>();
  ReportingSystemErrors([this] { journal_.Save(); });
}

void form2::Command6_Click() { GoTo<Form13>(); }
void form2::Command7_Click() { GoTo<Form37>(); }
void form2::Command8_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
