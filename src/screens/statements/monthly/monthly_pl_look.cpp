#include "statements/monthly/monthly_pl_look.h"

#include <array>

#include "statements/monthly/month_buttons.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/monthly_pl.h"

namespace ledgerdesk {
namespace {

using S = MonthlyPLScreen;
using enum TextAlignment;

// In both books the prompt, the notice and the print button stand at the
// left; under them the month buttons, January to June in one column and
// July to December beside it, half a step lower; the statement takes the
// rest, its title centred above it. Left, top, width and height in twips.
MonthButtonsLook MonthsUnderThePrompt(std::array<std::string_view, kMonthsInYear> captions,
                                      Face face, std::array<std::optional<unsigned>, 2> backs) {
  return {.captions = captions, .lefts = {120, 1440}, .januaryTop = 2535, .width = 1215, .height = 495,
          .face = face, .halfYearBacks = backs};
}

// Here the month to go on to stands under the statement at the right,
// directly above "次頁".
MonthlyPLLook PlainLook() {
  const MonthButtonsLook months = MonthsUnderThePrompt(
      {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}, {}, {});
  return {
      .look = {.area = {9735, 10140},
               .parts = Joined<S>(
                   {{{.widget = &S::Label1, .words = "月次損益計算書", .place = {4755, 120, 3600, 375}},
                     {.widget = &S::Label2, .words = "表示したい月を選んでください。", .place = {120, 120, 3255, 375}},
                     {.widget = &S::Text1,
                      .words = "連続して異なる月は、選択できませ\r\nん。誤作動の原因になります。\r\n",
                      .lines = TextBox::Lines::Multi,
                      .place = {120, 600, 3255, 1200}}},
                    MonthButtonParts<S>(months),
                    {{.widget = &S::MSFlexGrid1, .place = {3495, 600, 6120, 8310}},
                     {.widget = &S::Label4, .back = 0xFFFFC0, .fore = kRed, .place = {7560, 9030, 2055, 375}},
                     {.widget = &S::Command14, .words = "次頁", .handler = &S::Command14_Click,
                      .place = {7560, 9525, 2055, 495}},
                     // Last in TAB's order, though it stands above the months.
                     {.widget = &S::Command15, .words = "印刷", .handler = &S::PrintButton_Click,
                      .place = {120, 1920, 1215, 495}}}})},
      .monthLabel = &S::Label4,
  };
}

// The month to go on to stands under the statement, beside "次　頁".
MonthlyPLLook TaxedLook() {
  const Face gothic{.name = kGothic, .size = 12};
  const MonthButtonsLook months = MonthsUnderThePrompt(
      {"１月", "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月", "１０月", "１１月", "１２月"},
      gothic, {0xFFFF80, 0xFFC0C0});
  return {
      .look = {.area = {10635, 9930},
               .backColor = 0xC0FFFF,  // light cyan
               .parts = Joined<S>(
                   {{{.widget = &S::Label1, .words = "月次損益計算書", .face = {.name = kMincho, .size = 18},
                      .back = 0xFFC0FF, .alignment = Center, .place = {5205, 120, 3600, 615}},
                     {.widget = &S::Label2, .words = "表示したい月を選んでください",
                      .face = {.name = kMincho, .size = 11.25}, .back = 0xFFC080,
                      .place = {120, 120, 3255, 375}},
                     {.widget = &S::Text1,
                      .words = "連続して異なる月を表示することはできません。誤作動の原因になります。",
                      .face = {.name = kGothic, .size = 11.25}, .back = 0xFFFFC0,
                      .lines = TextBox::Lines::Multi, .place = {120, 600, 3255, 1200}},
                     // TAB reaches it before the months, under which it stands.
                     {.widget = &S::Command13, .words = "印　刷", .handler = &S::PrintButton_Click,
                      .face = gothic, .back = 0x80FF80, .place = {120, 1920, 1215, 495}}},
                    MonthButtonParts<S>(months),
                    {{.widget = &S::MSFlexGrid1,
                      .face = {.name = kGothic, .size = kTaxedMonthlyPLGridPoints},
                      .place = {3495, 840, 7020, 8355}},
                     {.widget = &S::Label3, .face = {.name = kMincho, .size = 12, .bold = true},
                      .back = 0xC0FFC0, .fore = 0x800000, .alignment = Center,
                      .place = {3495, 9315, 4080, 495}},
                     {.widget = &S::Command14, .words = "次　頁", .handler = &S::Command14_Click,
                      .face = gothic, .back = 0xFFFF80, .place = {9300, 9315, 1215, 495}}}})},
      .monthLabel = &S::Label3,
  };
}

}  // namespace

const MonthlyPLLook& MonthlyPLLookOf(Book book) {
  static const MonthlyPLLook plain = PlainLook();
  static const MonthlyPLLook taxed = TaxedLook();
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
