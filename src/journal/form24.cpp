#include "journal/form24.h"

#include <filesystem>
#include <string>

#include "common/errors.h"
#include "common/tax.h"
#include "journal/tax_class_choice.h"
#include "ledger/form25.h"
#include "shell/form19.h"
#include "shell/form48.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kRegistrationError = "エラーが発生しました。入力をやり直してください。";
constexpr std::string_view kUseCorrectionOk =
    "登録ＯＫではなく、修正ＯＫを押してください。このウィンドウを閉じたあと、再度エラーメッセージが表示されます。";

}  // namespace

Form24::Form24(App& app) : JournalScreen(app, "Form24", Book::Taxed) {
  // Left, top, width and height in twips. The help button and the red
  // message share the title's line; each heading stands directly above its
  // field; the class lists are tall enough to show their four classes. The
  // grid is as wide as its name columns, each with room for the longest
  // account name, need, and a line shorter than the screen under a panel.
  PlaceWidgets({15255, 10470}, {{&Command5, {120, 120, 1335, 495}},
                                {&Label1, {1560, 120, 5655, 495}},
                                {&Label4, {7320, 120, 4215, 495}},
                                {&Label14, {120, 975, 975, 495}},
                                {&Label2, {1095, 720, 975, 255}},
                                {&Text1, {1095, 975, 975, 435}},
                                {&Label3, {2070, 720, 1335, 255}},
                                {&Text2, {2070, 975, 1335, 435}},
                                {&Label5, {3405, 720, 975, 255}},
                                {&List1, {3405, 975, 975, 1125}},
                                {&Label7, {4380, 720, 1335, 255}},
                                {&Text5, {4380, 975, 1335, 435}},
                                {&Label8, {5715, 720, 975, 255}},
                                {&List2, {5715, 975, 975, 1125}},
                                {&Label9, {6690, 720, 1575, 255}},
                                {&Text3, {6690, 975, 1575, 435}},
                                {&Label10, {8265, 720, 3975, 255}},
                                {&Text6, {8265, 975, 3975, 435}},
                                {&Label11, {12240, 720, 615, 255}},
                                {&Label15, {12240, 975, 615, 495}},
                                {&Label12, {12855, 720, 855, 255}},
                                {&Command2, {12855, 975, 855, 495}},
                                {&Label13, {120, 2205, 855, 255}},
                                {&Text8, {120, 2460, 855, 435}},
                                {&Command4, {1080, 2400, 1575, 495}},
                                {&Command6, {2760, 2400, 1095, 495}},
                                {&Command1, {3960, 2400, 1095, 495}},
                                {&Command3, {5160, 2400, 1215, 495}},
                                {&Text4, {6480, 2400, 7230, 495}},
                                {&MSFlexGrid1, {120, 3000, 15015, 7350}}});
  SetTabOrder({&Command1, &Text1, &Text2, &List1, &Text5, &List2, &Text3, &Text6, &Command2,
               &Command3, &Text8, &Command4, &Command5, &Command6, &Text4});

  Label4.setForeColor(kRed);
  Text4.setLocked(true);

  Command2.onClick([this] { Command2_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  TakeAlongWhenHidden<Form48>();
  numbersShown_ = Numbers().Follow(
      [this](const EntryNumbers& numbers) { Label15.setCaption(numbers.shown); });
}

void Form24::Form_Load() {
  LayOutColumns(MSFlexGrid1, PartsOf(Book::Taxed).journal.columns);
  for (ListBox* list : {&List1, &List2}) {
    for (std::string_view taxClass : kTaxClasses) list->AddItem(std::string(taxClass));
  }
}

bool Form24::CorrectionPending() { return Numbers().Get().recalled.has_value(); }

void Form24::RefuseRegistration() {
  app_.desktop().MsgBox(std::string(kUseCorrectionOk), std::string(kProductTitle));
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text5, &Text6, &Text8}) box->setText("");
  Numbers().Set({Numbers().Get().next, std::string(), std::nullopt});
  Label14.setCaption("");
  FocusDateBox();
  app_.desktop().MsgBox(std::string(kRegistrationError), std::string(kProductTitle));
}

// Registers the typed line at the next new number with each side's class,
// then advances the number. Refused while a recalled line is pending, and
// before that, with the refusal alone, while the journal cannot be saved
// over.
void Form24::Command2_Click() {
  if (!AcceptTypedLine()) return;
  if (!Guarded([this] { journal_.RefuseUnlessLoadedWhole(); })) return;
  if (CorrectionPending()) {
    RefuseRegistration();
    return;
  }
  FocusDateBox();
  Guarded(
      [&] {
        const JournalLine line = ReadJournalLine(Boxes());
        const int row = journal_.NewEntryRow(Numbers().Get().shown);
        if (MovedOnFromTakenNumber(row)) return;
        const AccountChart chart = Chart();
        const SideClass debit = ChooseSideClass(chart, line.debitAccount, JournalSide::Debit, List1);
        const SideClass credit =
            ChooseSideClass(chart, line.creditAccount, JournalSide::Credit, List2);
        StoreEntry(row, journal_.RowCells(row, line, chart, debit.text, credit.text),
                   NumberText(row + 1), [&] {
                     List1.setListIndex(debit.listIndex);
                     List2.setListIndex(credit.listIndex);
                   });
      },
      kRegistrationError);
}

// Brings the entry numbered in Text8 back into the inputs and the two class
// lists, and marks the correction pending. A number that names no entry is
// refused before anything changes.
void Form24::Command4_Click() {
  Guarded([this] {
    const RecalledLine line = journal_.Recall(Text8.Text());
    Label14.setCaption(std::string(kCorrectionPending));
    Numbers().Set({Numbers().Get().next, NumberText(line.row), line.row});
    FillEntryBoxes(Boxes(), line);
    SelectListItem(List1, line.debitClass);
    SelectListItem(List2, line.creditClass);
  });
}

// Stores the recalled entry as the inputs and the class lists now show it,
// in its own row, and shows again the next new number that the book had
// before the recall. Only a recall that succeeded can be stored; a failure
// keeps it pending. A journal that cannot be saved over is refused first.
void Form24::Command6_Click() {
  if (RefuseUnstorableText(Text6.Text())) return;
  const bool stored = Guarded([this] {
    journal_.RefuseUnlessLoadedWhole();
    if (!CorrectionPending()) throw OutOfRangeError("no recalled entry to store");
    const JournalLine line = ReadJournalLine(Boxes());
    const int row = *Numbers().Get().recalled;
    StoreEntry(row, journal_.RowCells(row, line, Chart(), List1.Text(), List2.Text()),
               std::nullopt, [this] { Label14.setCaption(std::string(kNoCorrection)); });
  });
  if (stored) CheckVoucherNoFile();
}

void Form24::CheckVoucherNoFile() {
  const std::filesystem::path file = app_.Path(PartsOf(Book::Taxed).files.voucherNo);
  ReportingSystemErrors([&] {
    if (StoredVoucherNo(file)) return;
    app_.desktop().MsgBox("次の仕訳番号を保存するファイル「" + file.string() +
                              "」が無いか、空か、仕訳番号として読めません。\n次の番号は「" +
                              Numbers().Get().shown + "」のままで、次の「OK」で保存し直されます。",
                          std::string(kProductTitle));
  });
}

void Form24::FocusDateBox() {
  Text1.setSelStart(0);
  Text1.SetFocus();
}

void Form24::Command1_Click() { GoTo<Form25>(); }
void Form24::Command3_Click() { GoTo<Form19>(); }
void Form24::Command5_Click() { app_.screen<Form48>().Show(); }

}  // namespace ledgerdesk
