#include "statements/annual/annual_pl_screen.h"

#include <string_view>
#include <vector>

namespace ledgerdesk {
namespace {

using S = AnnualPLScreen;

// Left, top, width and height in twips. The titles head the screen, across
// it; the steps of the statement run down a narrow column at the left,
// beside the grid, which shows every line at once, each name whole. The
// deduction's hint is as tall as its four lines. Then what the book adds.
AnnualPLLook StepsBesideTheGrid(InnerArea area, std::string_view balanceSheetHint,
                                std::vector<Part<S>> added) {
  const int across = area.width - 240;
  return {
      .area = area,
      .parts = Joined<S>(
          {{{.widget = &S::Label1, .words = "年次損益計算書", .place = {120, 120, across, 300}},
            {.widget = &S::Label2, .words = "不動産所得用（税務申告と同じ名称を使用）",
             .place = {120, 420, across, 300}},
            {.widget = &S::Label4, .words = "金額表示", .place = {120, 840, 2400, 300}},
            {.widget = &S::Command1, .words = "Ｏ  Ｋ", .handler = &S::Command1_Click, .place = {120, 1140, 2400, 495}},
            {.widget = &S::Label3,
             .words = "青色申告特別控除額を選択してください。  ６５万円・１０万円 どちらかを選択。",
             .place = {120, 1755, 2400, 1080}},
            {.widget = &S::List1, .handler = &S::List1_Click, .place = {120, 2955, 2400, 720}},
            {.widget = &S::Label5, .words = balanceSheetHint, .place = {120, 3795, 2400, 300}},
            {.widget = &S::Command2, .words = "Ｏ　Ｋ", .handler = &S::Command2_Click, .place = {120, 4095, 2400, 495}},
            {.widget = &S::Command3, .words = "印　刷", .handler = &S::Command3_Click,
             .place = {120, 4710, 2400, 495}}},
           added}),
  };
}

}  // namespace

const AnnualPLLook& AnnualPLLookOf(Book book) {
  static const AnnualPLLook plain = StepsBesideTheGrid(
      {8880, 9300}, "貸借対照表は 　 次ページ",
      {{.widget = &S::Command5, .words = "申告・相談サポート窓口", .handler = &S::Command5_Click,
        .place = {120, 5325, 2400, 495}},
       {.widget = &S::MSFlexGrid1, .place = {2640, 840, 6120, 8340}}});
  // As the plain screen, without its support button, the grid wider by its
  // longer code heading.
  static const AnnualPLLook taxed = StepsBesideTheGrid(
      {9120, 9300}, "貸借対照表は次ページ", {{.widget = &S::MSFlexGrid1, .place = {2640, 840, 6360, 8340}}});
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
