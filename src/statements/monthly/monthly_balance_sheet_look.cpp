#include "statements/monthly/monthly_balance_sheet_look.h"

#include "statements/monthly_balance_sheet.h"

namespace ledgerdesk {
namespace {

// Left, top, width and height in twips. The month buttons stand at the left,
// January to June in one column and July to December beside it, half a step
// lower, parted after March and September by the hint; under them the return
// and menu buttons, and "印　刷" at the bottom. The sheet takes the rest, its
// title centred above it and the warning at the top right, as tall as its
// three lines need. The sheet's name columns have room for the longest
// account name. The hint reads over two lines in the gap it leaves between
// March and April, a little taller than the sheet's first drawing so that the
// second line shows whole in our Gothic face, and wider, so that
// "クリックしてください" stands on one line.
MonthlyBalanceSheetLook PlainLook() {
  const WidgetLook firstHalf{.fontSize = 11.25, .backColor = 0xFFFF80};
  const WidgetLook secondHalf{.fontSize = 11.25, .backColor = 0xFFC0C0};
  return {
      .area = {14235, 10170},
      .backColor = 0xFFFFC0,  // light yellow
      .title = {.place = {7020, 240, 2775, 495},
                .fontName = kMincho,
                .fontSize = 14.25,
                .backColor = 0xC0FFC0,
                .alignment = TextAlignment::Center},
      .notice = {.place = {9915, 120, 4200, 1170},
                 .caption = "指定された月以外はクリックしないでください。誤作動いたします。",
                 .fontName = kGothic,
                 .fontSize = 11.25,
                 .backColor = 0xFFC080},
      .hint = {.place = {120, 2760, 2475, 720},
               .fontName = kGothic,
               .fontSize = 12,
               .bold = true,
               .italic = true,
               .backColor = 0xC0FFFF,
               .foreColor = kRed},
      .grid = {.place = {2700, 1350, 11415, 8700},
               .fontName = kGothic,
               .fontSize = kPlainMonthlySheetGridPoints,
               .backColor = 0xC0FFFF},
      .gridFixedBackColor = 0xFFC0C0,
      .gridBeyondBackColor = 0xC0C0FF,
      .months = {LookAt({120, 480, 855, 375}, "1月", firstHalf),
                 LookAt({120, 1200, 855, 375}, "２月", firstHalf),
                 LookAt({120, 1920, 855, 375}, "３月", firstHalf),
                 LookAt({120, 3600, 855, 375}, "４月", firstHalf),
                 LookAt({120, 4320, 855, 375}, "５月", firstHalf),
                 LookAt({120, 5040, 855, 375}, "６月", firstHalf),
                 LookAt({1080, 840, 855, 375}, "７月", secondHalf),
                 LookAt({1080, 1560, 855, 375}, "８月", secondHalf),
                 LookAt({1080, 2280, 855, 375}, "９月", secondHalf),
                 LookAt({1080, 3960, 855, 375}, "１０月", secondHalf),
                 LookAt({1080, 4680, 855, 375}, "１１月", secondHalf),
                 LookAt({1080, 5400, 855, 375}, "１２月", secondHalf)},
      .back = {.place = {120, 5880, 1575, 615}, .fontSize = 12, .backColor = 0xFFC080},
      .menu = {.place = {120, 6600, 1575, 615}, .fontSize = 12, .backColor = 0xC0C0FF},
      .print = {.place = {120, 9435, 1575, 615}, .fontSize = 12, .backColor = 0x80FF80},
      .januarySlotName = "Label2",
  };
}

// The sheet is drawn tall enough to show its header and all 25 rows at once.
// The hint's two lines at 14.25 point need more room in our Mincho face than
// in the first drawing, so it is taller and wider ("をクリックしてください"
// on one line), the buttons under it stand lower by as much and the sheet
// further right. The notice is as wide as its two lines need.
MonthlyBalanceSheetLook TaxedLook() {
  const WidgetLook button;
  return {
      .area = {14740, 9600},
      .backColor = 0xC0FFC0,  // light green
      .title = {.place = {4440, 0, 6975, 615}, .alignment = TextAlignment::Center},
      .notice = {.place = {120, 0, 4200, 855},
                 .caption = "指定した月のみクリックしてください。"
                            "他の月をクリックしますと、誤作動の原因になります。"},
      .hint = {.place = {120, 3480, 3195, 1260},
               .fontName = kMincho,
               .fontSize = 14.25,
               .bold = true,
               .backColor = 0xFFFFC0,
               .foreColor = kRed},
      .grid = {.place = {3420, 840, 11200, 8640}},
      .gridFixedBackColor = std::nullopt,
      .gridBeyondBackColor = std::nullopt,
      .months = {LookAt({120, 1200, 735, 375}, "１月", button),
                 LookAt({120, 1920, 735, 375}, "２月", button),
                 LookAt({120, 2640, 735, 375}, "３月", button),
                 LookAt({120, 4965, 735, 375}, "４月", button),
                 LookAt({120, 5685, 735, 375}, "５月", button),
                 LookAt({120, 6405, 735, 375}, "６月", button),
                 LookAt({1080, 1560, 735, 375}, "７月", button),
                 LookAt({1080, 2280, 735, 375}, "８月", button),
                 LookAt({1080, 3000, 735, 375}, "９月", button),
                 LookAt({1080, 5325, 735, 375}, "１０月", button),
                 LookAt({1080, 6045, 735, 375}, "１１月", button),
                 LookAt({1080, 6765, 735, 375}, "１２月", button)},
      .back = {.place = {120, 7245, 1215, 615}},
      .menu = {.place = {120, 7965, 1215, 615}},
      .print = {.place = {120, 8685, 1215, 615}},
      .januarySlotName = "Label15",
  };
}

}  // namespace

const MonthlyBalanceSheetLook& MonthlyBalanceSheetLookOf(Book book) {
  static const MonthlyBalanceSheetLook plain = PlainLook();
  static const MonthlyBalanceSheetLook taxed = TaxedLook();
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
