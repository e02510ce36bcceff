/*
 * Builds the plain book's free-support screen from one look: a heading, then seven labels and two
 * locked multi-line boxes listing the documentation, one item a row, with every text taken from
 * page_texts. The screen reacts to nothing but its single button, which leads to the paid-support
 * corner (Form37).
 */
#include "shell/form47.h"

#include "shell/form37.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

Form47::Form47(App& app) : Screen(app, "Form47", Book::Plain) {
  using S = Form47;
  using namespace page_texts;
  // The free documentation, one item a row; the texts are for reading only.
  Dress(Look<S>{.parts = {
      {.widget = &S::Label1, .words = "サポートコーナー", .row = 0},
      {.widget = &S::Text1, .words = kFreeSupport, .lines = TextBox::Lines::Multi, .locked = true, .row = 1},
      {.widget = &S::Label2, .words = kReadMe, .row = 2},
      {.widget = &S::Label3, .words = kUserManual, .row = 3},
      {.widget = &S::Label4, .words = kQuestions, .row = 4},
      {.widget = &S::Label5, .words = kBeginnersManual, .row = 5},
      {.widget = &S::Label6, .words = kBookkeepingText, .row = 6},
      {.widget = &S::Label7, .words = kBulletinBoard, .row = 7},
      {.widget = &S::Label8, .words = kInstructions, .row = 8},
      {.widget = &S::Text2, .words = kVideos, .lines = TextBox::Lines::Multi, .locked = true, .row = 9},
      {.widget = &S::Command1, .words = "有料サポートの窓口はココ", .handler = &S::Command1_Click, .row = 10}}});
}

// The corner's topic pages lead back to the corner, not here.
void Form47::Command1_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
