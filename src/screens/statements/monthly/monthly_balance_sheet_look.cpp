#include "statements/monthly/monthly_balance_sheet_look.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "statements/monthly/month_buttons.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly_balance_sheet.h"

namespace ledgerdesk {
namespace {

using S = MonthlyBalanceSheetScreen;
using enum TextAlignment;

// What the two books' sheets differ in.
struct Drawing {
  InnerArea area;
  unsigned backColor;
  Part<S> title, notice;
  MonthButtonsLook months;
  Part<S> hint, grid, back, menu, print;
  std::pair<Label S::*, std::string_view> januarySlot;
};

// In the picture's order, which is the TAB order: the title and the notice,
// January to June, the hint, July to December, the sheet, the three buttons
// under the months and the profit slots, which all stand in one corner and
// are never shown, each keeping its own name as caption until its month's
// income is handed over.
MonthlyBalanceSheetLook LookOf(const Drawing& drawing) {
  const std::array<std::pair<Label S::*, std::string_view>, kMonthsInYear> slotLabels = {{
      drawing.januarySlot, {&S::Label3, "Label3"}, {&S::Label4, "Label4"}, {&S::Label5, "Label5"},
      {&S::Label6, "Label6"}, {&S::Label7, "Label7"}, {&S::Label8, "Label8"}, {&S::Label9, "Label9"},
      {&S::Label10, "Label10"}, {&S::Label11, "Label11"}, {&S::Label12, "Label12"},
      {&S::Label13, "Label13"}}};
  std::vector<Part<S>> slots;
  for (const auto& [label, name] : slotLabels) {
    slots.push_back({.widget = label, .words = name, .hidden = true, .place = {120, 120, 735, 255}});
  }
  return {.look = {.area = drawing.area,
                   .backColor = drawing.backColor,
                   .parts = Joined<S>({{drawing.title, drawing.notice},
                                       MonthButtonParts<S>(drawing.months, 1, 6),
                                       {drawing.hint},
                                       MonthButtonParts<S>(drawing.months, 7, 12),
                                       {drawing.grid, drawing.back, drawing.menu, drawing.print},
                                       slots})},
          .januarySlot = drawing.januarySlot.first};
}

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
  const Face buttons{.size = 12};
  return LookOf({
      .area = {14235, 10170},
      .backColor = 0xFFFFC0,  // light yellow
      .title = {.widget = &S::Label1, .words = "月次貸借対照表", .face = {.name = kMincho, .size = 14.25},
                .back = 0xC0FFC0, .alignment = Center, .place = {7020, 240, 2775, 495}},
      .notice = {.widget = &S::Text1,
                 .words = "指定された月以外はクリックしないでください。誤作動いたします。",
                 .face = {.name = kGothic, .size = 11.25}, .back = 0xFFC080,
                 .lines = TextBox::Lines::Multi, .place = {9915, 120, 4200, 1170}},
      .months = {.captions = {"1月", "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月",
                              "１０月", "１１月", "１２月"},
                 .lefts = {120, 1080}, .januaryTop = 480, .gapAfterMarch = 960, .width = 855, .height = 375,
                 .face = {.size = 11.25},
                 .halfYearBacks = {0xFFFF80, 0xFFC0C0}},
      .hint = {.widget = &S::Label14, .face = {.name = kGothic, .size = 12, .bold = true, .italic = true},
               .back = 0xC0FFFF, .fore = kRed, .wrap = true, .place = {120, 2760, 2475, 720}},
      .grid = {.widget = &S::MSFlexGrid1, .face = {.name = kGothic, .size = kPlainMonthlySheetGridPoints},
               .back = 0xC0FFFF, .grid = {.fixed = 0xFFC0C0, .beyond = 0xC0C0FF},
               .place = {2700, 1350, 11415, 8700}},
      .back = {.widget = &S::Command15, .words = "前頁に戻る", .handler = &S::Command15_Click,
               .face = buttons, .back = 0xFFC080, .place = {120, 5880, 1575, 615}},
      .menu = {.widget = &S::Command1, .words = "メニュー", .handler = &S::Command1_Click,
               .face = buttons, .back = 0xC0C0FF, .place = {120, 6600, 1575, 615}},
      .print = {.widget = &S::Command14, .words = "印　刷", .handler = &S::Command14_Click,
                .face = buttons, .back = 0x80FF80, .place = {120, 9435, 1575, 615}},
      .januarySlot = {&S::Label2, "Label2"},
  });
}

// The sheet is drawn tall enough to show its header and all 25 rows at once.
// The hint's two lines at 14.25 point need more room in our Mincho face than
// in the first drawing, so it is taller and wider ("をクリックしてください"
// on one line), the buttons under it stand lower by as much and the sheet
// further right. The notice is as wide as its two lines need.
MonthlyBalanceSheetLook TaxedLook() {
  return LookOf({
      .area = {14740, 9600},
      .backColor = 0xC0FFC0,  // light green
      .title = {.widget = &S::Label1, .words = "月次貸借対照表", .alignment = Center,
                .place = {4440, 0, 6975, 615}},
      .notice = {.widget = &S::Text1,
                 .words = "指定した月のみクリックしてください。"
                          "他の月をクリックしますと、誤作動の原因になります。",
                 .lines = TextBox::Lines::Multi, .place = {120, 0, 4200, 855}},
      .months = {.captions = {"１月", "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月",
                              "１０月", "１１月", "１２月"},
                 .lefts = {120, 1080}, .januaryTop = 1200, .gapAfterMarch = 1605, .width = 735, .height = 375},
      .hint = {.widget = &S::Label14, .face = {.name = kMincho, .size = 14.25, .bold = true},
               .back = 0xFFFFC0, .fore = kRed, .wrap = true, .place = {120, 3480, 3195, 1260}},
      .grid = {.widget = &S::MSFlexGrid1, .place = {3420, 840, 11200, 8640}},
      .back = {.widget = &S::Command15, .words = "前頁に戻る", .handler = &S::Command15_Click,
               .place = {120, 7245, 1215, 615}},
      .menu = {.widget = &S::Command1, .words = "メニュー", .handler = &S::Command1_Click,
               .place = {120, 7965, 1215, 615}},
      .print = {.widget = &S::Command14, .words = "印　刷", .handler = &S::Command14_Click,
                .place = {120, 8685, 1215, 615}},
      .januarySlot = {&S::Label15, "Label15"},
  });
}

}  // namespace

const MonthlyBalanceSheetLook& MonthlyBalanceSheetLookOf(Book book) {
  static const MonthlyBalanceSheetLook plain = PlainLook();
  static const MonthlyBalanceSheetLook taxed = TaxedLook();
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
