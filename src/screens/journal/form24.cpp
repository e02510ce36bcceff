#include "journal/form24.h"

#include <string>

#include "books/unstorable_text.h"
#include "common/errors.h"
#include "common/tax.h"
#include "journal/tax_class_choice.h"
#include "ledger/form25.h"
#include "shell/form19.h"
#include "shell/form48.h"

namespace ledgerdesk {
namespace {

// Left, top, width and height in twips. The help button and the red
// message share the title's line; each heading stands directly above its
// field; the class lists are tall enough to show their four classes. The
// grid is as wide as its name columns, each with room for the longest
// account name, need, and a line shorter than the screen under a panel.
const Look<Form24>& JournalLook() {
  using S = Form24;
  static const Look<Form24> look{
      .area = {15255, 10470},
      .parts = {
          {.widget = &S::Command5, .words = "ヘルプ", .handler = &S::Command5_Click, .place = {120, 120, 1335, 495}},
          {.widget = &S::Label1, .words = "入力画面（仕訳日記帳）", .place = {1560, 120, 5655, 495}},
          // The validation message, in red.
          {.widget = &S::Label4, .fore = kRed, .place = {7320, 120, 4215, 495}},
          {.widget = &S::Label14, .words = Form24::kNoCorrection, .place = {120, 975, 975, 495}},
          {.widget = &S::Label2, .words = "日付", .place = {1095, 720, 975, 255}},
          {.widget = &S::Text1, .place = {1095, 975, 975, 435}},
          {.widget = &S::Label3, .words = "借方コード", .place = {2070, 720, 1335, 255}},
          {.widget = &S::Text2, .place = {2070, 975, 1335, 435}},
          {.widget = &S::Label5, .words = "消費税", .place = {3405, 720, 975, 255}},
          {.widget = &S::List1, .place = {3405, 975, 975, 1125}},
          {.widget = &S::Label7, .words = "貸方コード", .place = {4380, 720, 1335, 255}},
          {.widget = &S::Text5, .place = {4380, 975, 1335, 435}},
          {.widget = &S::Label8, .words = "消費税", .place = {5715, 720, 975, 255}},
          {.widget = &S::List2, .place = {5715, 975, 975, 1125}},
          {.widget = &S::Label9, .words = "金 額", .place = {6690, 720, 1575, 255}},
          {.widget = &S::Text3, .place = {6690, 975, 1575, 435}},
          {.widget = &S::Label10, .words = "摘　　　　要", .place = {8265, 720, 3975, 255}},
          {.widget = &S::Text6, .place = {8265, 975, 3975, 435}},
          {.widget = &S::Label11, .words = "NO", .place = {12240, 720, 615, 255}},
          {.widget = &S::Label15, .place = {12240, 975, 615, 495}},
          {.widget = &S::Label12, .words = "登録", .place = {12855, 720, 855, 255}},
          {.widget = &S::Command2, .words = "OK", .handler = &S::Command2_Click, .place = {12855, 975, 855, 495}},
          {.widget = &S::Label13, .words = "修正NO", .place = {120, 2205, 855, 255}},
          {.widget = &S::Text8, .place = {120, 2460, 855, 435}},
          {.widget = &S::Command4, .words = "修正仕訳呼出", .handler = &S::Command4_Click,
           .place = {1080, 2400, 1575, 495}},
          {.widget = &S::Command6, .words = "修正OK", .handler = &S::Command6_Click, .place = {2760, 2400, 1095, 495}},
          {.widget = &S::Command1, .words = "画面元帳", .handler = &S::Command1_Click, .place = {3960, 2400, 1095, 495}},
          {.widget = &S::Command3, .words = "メニュー", .handler = &S::Command3_Click, .place = {5160, 2400, 1215, 495}},
          {.widget = &S::Text4, .words = "修正の場合、「登録ＯＫ」を押さずに、必ず「修正ＯＫ」をクリック",
           .lines = TextBox::Lines::Multi, .locked = true, .place = {6480, 2400, 7230, 495}},
          {.widget = &S::MSFlexGrid1, .place = {120, 3000, 15015, 7350}}},
      .tabOrder = {&S::Command1, &S::Text1, &S::Text2, &S::List1, &S::Text5, &S::List2, &S::Text3,
                   &S::Text6, &S::Command2, &S::Command3, &S::Text8, &S::Command4, &S::Command5,
                   &S::Command6, &S::Text4},
  };
  return look;
}

}  // namespace

Form24::Form24(App& app) : JournalScreen(app, "Form24", Book::Taxed) {
  Dress(JournalLook());
  StartEachLoadAtTheFirstEntry(MSFlexGrid1);
  TakeAlongWhenHidden<Form48>();
  numbersShown_ = Numbers().Follow(
      [this](const EntryNumbers& numbers) { Label15.setCaption(numbers.shown); });
  correctionShown_ = app_.book(Book::Taxed).correctionMark.Follow([this](CorrectionMark mark) {
    switch (mark) {
      case CorrectionMark::None:
        Label14.setCaption(std::string(kNoCorrection));
        return;
      case CorrectionMark::Pending:
        Label14.setCaption(std::string(kCorrectionPending));
        return;
      case CorrectionMark::Refused:
        Label14.setCaption("");
        return;
    }
  });
}

void Form24::Form_Load() {
  LayOutColumns(MSFlexGrid1, PartsOf(Book::Taxed).journal.columns);
  for (ListBox* list : {&List1, &List2}) {
    for (std::string_view taxClass : kTaxClasses) list->AddItem(std::string(taxClass));
  }
}

void Form24::TellRecallGivenUp(const Answer<Registration>& done, HeldNumbers& numbers,
                               HeldMark& mark) {
  Told(done);
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text5, &Text6, &Text8}) box->setText("");
  numbers.Release();
  mark.Release();
  FocusDateBox();
  // The line was not registered: the screen's words for a refused line.
  Told(Answer<>::Refused(std::string(PartsOf(Book::Taxed).lineRefused)));
}

// Registers the typed line at the next new number with each side's class
// (JournalEngine::Register), then advances the number. While a recalled line
// is pending the engine gives the recall up instead, which is told; before
// that, a journal that cannot be saved over is told alone.
void Form24::Command2_Click() {
  if (!AcceptTypedLine()) return;
  if (!Told(Engine().Writable())) return;
  const LineAsTyped typed = TypedLineOf(Boxes());
  const AccountChart chart = Chart();
  const SideClass debit =
      ChooseSideClass(chart, AccountChart::ExactCode(typed.debitCode), JournalSide::Debit, List1);
  const SideClass credit =
      ChooseSideClass(chart, AccountChart::ExactCode(typed.creditCode), JournalSide::Credit, List2);
  HeldNumbers numbers = HoldNumbers();
  HeldMark mark = app_.book(book_).correctionMark.HoldNotices();
  const Answer<Registration> done = Engine().Register(typed, {debit.text, credit.text});
  if (done.IsDone() && done->outcome == Registration::Outcome::RecallGivenUp) {
    TellRecallGivenUp(done, numbers, mark);
    return;
  }
  mark.Release();
  FocusDateBox();
  ShowRegistration(done, numbers, [&] {
    List1.setListIndex(debit.listIndex);
    List2.setListIndex(credit.listIndex);
  });
}

// Brings the entry numbered in Text8 back into the inputs and the two class
// lists, and marks the correction pending. A number that names no entry is
// refused before anything changes.
void Form24::Command4_Click() {
  const Answer<RecalledLine> line = Engine().Recall(Text8.Text());
  if (!Told(line)) return;
  journal_.ShowRecalled(line->row);
  FillEntryBoxes(Boxes(), *line);
  SelectListItem(List1, line->debitClass);
  SelectListItem(List2, line->creditClass);
}

// Stores the recalled entry as the inputs and the class lists now show it,
// in its own row (JournalEngine::Correct), and shows again the next new
// number that the book had before the recall. Only a recall that succeeded
// can be stored; a failure keeps it pending. A journal that cannot be saved
// over is refused first. After a correction the number file is checked
// (JournalEngine::CheckNumberFile).
void Form24::Command6_Click() {
  if (!Told(RefusalOfUnstorableText(Text6.Text()))) return;
  const Answer<StoredLine> stored =
      Engine().Correct(TypedLineOf(Boxes()), {List1.Text(), List2.Text()});
  if (stored.IsDone()) ShowStored(stored->row);
  if (Told(stored)) Told(Engine().CheckNumberFile());
}

void Form24::FocusDateBox() {
  Text1.setSelStart(0);
  Text1.SetFocus();
}

void Form24::Command1_Click() { GoTo<Form25>(); }
void Form24::Command3_Click() { GoTo<Form19>(); }
void Form24::Command5_Click() { app_.screen<Form48>().Show(); }

}  // namespace ledgerdesk
