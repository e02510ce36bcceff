#include "statements/annual/statements_menu_screen.h"

#include <string_view>
#include <vector>

namespace ledgerdesk {
namespace {

using S = StatementsMenuScreen;

// Left, top, width and height in twips: the two statements side by side
// under their headings, each row's button at its right end; then what the
// book adds.
StatementsMenuLook MenuOf(unsigned backColor, InnerArea area, std::string_view ok,
                          std::string_view trend, std::vector<Part<S>> added) {
  return {
      .area = area,
      .backColor = backColor,
      .parts = Joined<S>(
          {{{.widget = &S::Label1, .words = "損益計算書", .place = {120, 120, 1800, 300}},
            {.widget = &S::Label2, .words = "貸借対照表", .place = {1920, 120, 1800, 300}},
            {.widget = &S::Label3, .words = "年次損益計算書", .place = {120, 540, 1800, 495}},
            {.widget = &S::Label4, .words = "年次貸借対照表", .place = {1920, 540, 1800, 495}},
            {.widget = &S::Command1, .words = ok, .handler = &S::Command1_Click, .place = {3840, 540, 1215, 495}},
            {.widget = &S::Label5, .words = "月次損益計算書", .place = {120, 1155, 1800, 495}},
            {.widget = &S::Label6, .words = "月次貸借対照表", .place = {1920, 1155, 1800, 495}},
            {.widget = &S::Command2, .words = ok, .handler = &S::Command2_Click, .place = {3840, 1155, 1215, 495}},
            {.widget = &S::Label7, .words = trend, .place = {120, 1770, 3600, 495}},
            {.widget = &S::Command3, .words = ok, .handler = &S::Command3_Click, .place = {3840, 1770, 1215, 495}}},
           added}),
  };
}

}  // namespace

const StatementsMenuLook& StatementsMenuLookOf(Book book) {
  // The plain menu's support button across the foot.
  static const StatementsMenuLook plain =
      MenuOf(0xC0FFFF /* light cyan */, {5175, 3120}, "ＯＫ", "月次推移損益計算書*****************",
             {{.widget = &S::Command5, .words = "申告・相談有料サポート窓口", .handler = &S::Command5_Click,
               .place = {120, 2505, 4935, 495}}});
  static const StatementsMenuLook taxed =
      MenuOf(0xC0FFC0 /* light green */, {5175, 2385}, "O　K", "月次推移損益計算書  **********", {});
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
