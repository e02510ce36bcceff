#include "journal/form2.h"

#include <initializer_list>
#include <utility>

#include "common/errors.h"
#include "common/number_text.h"
#include "ledger/form3.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form37.h"

namespace ledgerdesk {

form2::form2(App& app) : JournalScreen(app, "form2", Book::Plain) {
  // Left, top, width and height in twips. The grid is as wide as its name
  // columns, each with room for the longest account name, need; the window
  // ends under the last button.
  PlaceWidgets({14055, 9735}, {{&Label1, {1560, 240, 5655, 495}},
                                {&Command3, {120, 240, 1335, 495}},
                                {&Command7, {7320, 240, 3135, 495}},
                                {&Label2, {120, 840, 975, 255}},
                                {&Text1, {120, 1080, 975, 435}},
                                {&Label3, {1080, 840, 1335, 255}},
                                {&Text2, {1080, 1080, 1335, 435}},
                                {&Label4, {2400, 840, 1335, 255}},
                                {&Text3, {2400, 1080, 1335, 435}},
                                {&Label5, {3720, 840, 1575, 255}},
                                {&Text4, {3720, 1080, 1575, 435}},
                                {&Label6, {5280, 840, 3975, 255}},
                                {&Text5, {5280, 1080, 3975, 435}},
                                {&Label7, {9240, 840, 615, 255}},
                                {&Label12, {9240, 1080, 615, 495}},
                                {&Label8, {9840, 840, 855, 255}},
                                {&Command1, {9840, 1080, 855, 495}},
                                {&Command5, {120, 1680, 1095, 735}},
                                {&Label9, {1320, 1920, 1455, 375}},
                                {&Text7, {2760, 1920, 855, 375}},
                                {&Command2, {3600, 1920, 1575, 375}},
                                {&Command6, {5280, 1680, 1215, 615}},
                                {&Label10, {6480, 1680, 4215, 615}},
                                {&Label13, {10920, 1800, 615, 255}},
                                {&MSFlexGrid1, {120, 2520, 13815, 6375}},
                                {&Command8, {840, 9000, 4095, 615}}});
  SetTabOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Command1, &Text7, &Command2, &Command5,
               &Command6, &Command3, &Command7, &Command8});

  Label10.setForeColor(kRed);
  Label10.setBackColor(0xFFFFFF);
  Label13.setVisible(false);
  for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label12,
                       &Label8}) {
    label->setAlignment(TextAlignment::Center);
  }

  // The title stands out; the entry row reads at a size for typing.
  Label1.setFontSize(15.75);
  for (Widget* widget : std::initializer_list<Widget*>{
           &Command3, &Command7, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label12,
           &Label8, &Command1, &Command5, &Label9, &Command2, &Command6, &Label10, &Command8}) {
    widget->setFontSize(12);
  }
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text7}) box->setFontSize(11.25);
  // The screen's face is the Gothic one but for the menu button's.
  Command6.setFontName(kMincho);

  // Each heading shares the colour of the box below it.
  for (auto [widget, rgb] : std::initializer_list<std::pair<Widget*, unsigned>>{
           {&Label1, 0xFFFFC0}, {&Command3, 0xFFFF80}, {&Command7, 0xFF8000},
           {&Label2, 0xC0FFFF}, {&Text1, 0xC0FFFF}, {&Label3, 0xFFC0C0}, {&Text2, 0xFFC0C0},
           {&Label4, 0xC0FFC0}, {&Text3, 0xC0FFC0}, {&Label5, 0xFFE0C0}, {&Text4, 0xFFE0C0},
           {&Label6, 0xC0FFC0}, {&Text5, 0xC0FFC0}, {&Label7, 0xFFFFC0}, {&Label12, 0xFFFFC0},
           {&Label8, 0xFFE0C0}, {&Command1, 0xFFFF00}, {&Command5, 0xFFFF80}, {&Label9, 0xFF8080},
           {&Text7, 0xFFC0C0}, {&Command2, 0xFFFF00}, {&Command6, 0x80FF80},
           {&Command8, 0xFFFF80}}) {
    widget->setBackColor(rgb);
  }

  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command7.onClick([this] { Command7_Click(); });
  Command8.onClick([this] { Command8_Click(); });
  TakeAlongWhenHidden<Form16>();
  // Leaving the screen abandons a recall not stored yet: back on the screen,
  // the next "ＯＫ" registers a new line instead of replacing the recalled
  // one under a number nobody looked at again. The recalled line goes with
  // the recall, so that "ＯＫ" cannot post it a second time as a new entry.
  Subscribe([this](Event event) {
    if (event != Event::Hidden) return;
    EntryNumbers numbers = Numbers().Get();
    const bool recalled = numbers.recalled.has_value();
    numbers.shown = numbers.next.value_or(std::string());
    numbers.recalled.reset();
    Numbers().Set(numbers);
    if (recalled) {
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

int form2::PendingCorrectionRow() {
  const EntryNumbers& numbers = Numbers().Get();
  if (!numbers.recalled || numbers.shown != NumberText(*numbers.recalled)) {
    throw OutOfRangeError("the number names no recalled entry");
  }
  return *numbers.recalled;
}

// Registers the typed line at the number shown. While that is the next new
// number, the number then advances; otherwise it is a recalled entry,
// rewritten in place, and the number shown returns to the next new one.
// Everything is read and checked before the first cell is written, and a
// journal that cannot be saved over is refused before any number is looked
// at.
void form2::Command1_Click() {
  if (!AcceptTypedLine()) return;
  // The caret goes back to the start of the date, ready for the next line.
  Text1.setSelStart(0);
  Text1.SetFocus();
  Guarded([&] {
    journal_.RefuseUnlessLoadedWhole();
    const JournalLine line = ReadJournalLine(Boxes());
    const EntryNumbers numbers = Numbers().Get();
    const bool newEntry = numbers.ShowsNext();
    const int row = newEntry ? journal_.NewEntryRow(numbers.shown) : PendingCorrectionRow();
    if (newEntry && MovedOnFromTakenNumber(row)) return;
    // After a correction the next number is written back as digits, so
    // that the two compare equal again (a number file holding " 5" would
    // otherwise leave "5" and " 5" apart for good).
    const std::string next =
        NumberText(newEntry ? row + 1 : ToInt32(numbers.next.value_or(std::string())));
    StoreEntry(row, journal_.RowCells(row, line, Chart()), next);
  });
}

// Brings the entry numbered in Text7 back into the inputs and shows its
// number. A number that names no entry changes nothing and says nothing.
void form2::Command2_Click() {
  try {
    const RecalledLine line = journal_.Recall(Text7.Text());
    EntryNumbers numbers = Numbers().Get();
    numbers.shown = NumberText(line.row);
    numbers.recalled = line.row;
    Numbers().Set(numbers);
    FillEntryBoxes(Boxes(), line);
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
