#include "statements/annual/annual_balance_sheet_screen.h"

#include <string_view>
#include <vector>

namespace ledgerdesk {
namespace {

using S = AnnualBalanceSheetScreen;

// Left, top, width and height in twips: the titles, the grid with both
// sides and the totals row in sight, the buttons in a row under it; then
// what the book adds.
AnnualBalanceSheetLook SheetOf(std::string_view compute, std::vector<Part<S>> added) {
  return {
      .area = {10440, 10245},
      .parts = Joined<S>(
          {{{.widget = &S::Label1, .words = "年次貸借対照表", .place = {120, 120, 3000, 300}},
            {.widget = &S::Label2, .words = "金額表示", .place = {120, 420, 3000, 300}},
            {.widget = &S::MSFlexGrid1, .place = {120, 840, 10200, 8670}},
            {.widget = &S::Command1, .words = compute, .handler = &S::Command1_Click, .place = {120, 9630, 1215, 495}},
            {.widget = &S::Command2, .words = "メニュー", .handler = &S::Command2_Click,
             .place = {1455, 9630, 1215, 495}},
            {.widget = &S::Command3, .words = "印　刷", .handler = &S::Command3_Click,
             .place = {2790, 9630, 1215, 495}}},
           added}),
  };
}

}  // namespace

const AnnualBalanceSheetLook& AnnualBalanceSheetLookOf(Book book) {
  static const AnnualBalanceSheetLook plain =
      SheetOf("Ｏ　Ｋ", {{.widget = &S::Command5, .words = "申告・相談サポート窓口",
                          .handler = &S::Command5_Click, .place = {4125, 9630, 2655, 495}}});
  // As the plain screen, without its support button.
  static const AnnualBalanceSheetLook taxed = SheetOf("ＯＫ", {});
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
