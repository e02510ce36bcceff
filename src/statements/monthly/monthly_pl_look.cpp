/*
 * Builds, once per book, the table of places, captions, faces and colours that MonthlyPLScreen
 * applies to its widgets, and hands out the plain or the taxed one by book. PlainLook leaves most
 * faces unset, so those widgets keep the view's own, while TaxedLook sets fonts and colours on
 * nearly every widget. Both put the prompt, the notice and the print button in the same left
 * column, with the month buttons in two columns below. Each month button is made by LookAt from
 * one face shared by its column, so the buttons of a column differ only in place and caption.
 */
#include "statements/monthly/monthly_pl_look.h"

#include "statements/monthly_pl.h"

namespace ledgerdesk {
namespace {

// Left, top, width and height in twips. In both books the prompt, the notice
// and the print button stand at the left; under them the month buttons,
// January to June in one column and July to December beside it, half a step
// lower; the statement takes the rest, its title centred above it. Here the
// month to go on to stands under it at the right, directly above "次頁".
MonthlyPLLook PlainLook() {
  // A default WidgetLook has every face field unset, so the plain month buttons keep their own
  // font and colours; LookAt adds only the place and the caption.
  const WidgetLook button;
  return {
      .area = {9735, 10140},
      .backColor = std::nullopt,
      .title = {.place = {4755, 120, 3600, 375}},
      .prompt = {.place = {120, 120, 3255, 375}, .caption = "表示したい月を選んでください。"},
      .notice = {.place = {120, 600, 3255, 1200},
                 .caption = "連続して異なる月は、選択できませ\r\nん。誤作動の原因になります。\r\n"},
      .months = {LookAt({120, 2535, 1215, 495}, "1月", button),
                 LookAt({120, 3255, 1215, 495}, "2月", button),
                 LookAt({120, 3975, 1215, 495}, "3月", button),
                 LookAt({120, 4695, 1215, 495}, "4月", button),
                 LookAt({120, 5415, 1215, 495}, "5月", button),
                 LookAt({120, 6135, 1215, 495}, "6月", button),
                 LookAt({1440, 2895, 1215, 495}, "7月", button),
                 LookAt({1440, 3615, 1215, 495}, "8月", button),
                 LookAt({1440, 4335, 1215, 495}, "9月", button),
                 LookAt({1440, 5055, 1215, 495}, "10月", button),
                 LookAt({1440, 5775, 1215, 495}, "11月", button),
                 LookAt({1440, 6495, 1215, 495}, "12月", button)},
      .grid = {.place = {3495, 600, 6120, 8310}},
      .monthLabel = {.place = {7560, 9030, 2055, 375}, .backColor = 0xFFFFC0, .foreColor = kRed},
      .monthLabelName = "Label4",
      .next = {.place = {7560, 9525, 2055, 495}, .caption = "次頁"},
      .print = {.place = {120, 1920, 1215, 495}, .caption = "印刷"},
      .printName = "Command15",
      .printBeforeMonths = false,
  };
}

// The month to go on to stands under the statement, beside "次　頁".
MonthlyPLLook TaxedLook() {
  // The face of the left column (January to June); the next line is the right column's. The two
  // faces differ only in back colour, which sets the halves apart.
  const WidgetLook firstHalf{.fontName = kGothic, .fontSize = 12, .backColor = 0xFFFF80};
  const WidgetLook secondHalf{.fontName = kGothic, .fontSize = 12, .backColor = 0xFFC0C0};
  // Designated initializers must follow MonthlyPLLook's declared member order, so a new field goes
  // at its declared position here and in PlainLook. A field left out keeps its default, which for
  // a WidgetLook means an unset face. With printBeforeMonths true, TAB reaches the print button
  // straight after the notice.
  return {
      .area = {10635, 9930},
      .backColor = 0xC0FFFF,  // light cyan
      .title = {.place = {5205, 120, 3600, 615},
                .fontName = kMincho,
                .fontSize = 18,
                .backColor = 0xFFC0FF,
                .alignment = TextAlignment::Center},
      .prompt = {.place = {120, 120, 3255, 375},
                 .caption = "表示したい月を選んでください",
                 .fontName = kMincho,
                 .fontSize = 11.25,
                 .backColor = 0xFFC080},
      .notice = {.place = {120, 600, 3255, 1200},
                 .caption = "連続して異なる月を表示することはできません。誤作動の原因になります。",
                 .fontName = kGothic,
                 .fontSize = 11.25,
                 .backColor = 0xFFFFC0},
      .months = {LookAt({120, 2535, 1215, 495}, "１月", firstHalf),
                 LookAt({120, 3255, 1215, 495}, "２月", firstHalf),
                 LookAt({120, 3975, 1215, 495}, "３月", firstHalf),
                 LookAt({120, 4695, 1215, 495}, "４月", firstHalf),
                 LookAt({120, 5415, 1215, 495}, "５月", firstHalf),
                 LookAt({120, 6135, 1215, 495}, "６月", firstHalf),
                 LookAt({1440, 2895, 1215, 495}, "７月", secondHalf),
                 LookAt({1440, 3615, 1215, 495}, "８月", secondHalf),
                 LookAt({1440, 4335, 1215, 495}, "９月", secondHalf),
                 LookAt({1440, 5055, 1215, 495}, "１０月", secondHalf),
                 LookAt({1440, 5775, 1215, 495}, "１１月", secondHalf),
                 LookAt({1440, 6495, 1215, 495}, "１２月", secondHalf)},
      .grid = {.place = {3495, 840, 7020, 8355},
               .fontName = kGothic,
               .fontSize = kTaxedMonthlyPLGridPoints},
      .monthLabel = {.place = {3495, 9315, 4080, 495},
                     .fontName = kMincho,
                     .fontSize = 12,
                     .bold = true,
                     .backColor = 0xC0FFC0,
                     .foreColor = 0x800000,
                     .alignment = TextAlignment::Center},
      .monthLabelName = "Label3",
      .next = {.place = {9300, 9315, 1215, 495},
               .caption = "次　頁",
               .fontName = kGothic,
               .fontSize = 12,
               .backColor = 0xFFFF80},
      .print = {.place = {120, 1920, 1215, 495},
                .caption = "印　刷",
                .fontName = kGothic,
                .fontSize = 12,
                .backColor = 0x80FF80},
      .printName = "Command13",
      .printBeforeMonths = true,
  };
}

}  // namespace

// Both looks are built on the first call and live for the rest of the program, so the returned
// reference stays valid. Any book other than Plain gets the taxed look.
const MonthlyPLLook& MonthlyPLLookOf(Book book) {
  static const MonthlyPLLook plain = PlainLook();
  static const MonthlyPLLook taxed = TaxedLook();
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
