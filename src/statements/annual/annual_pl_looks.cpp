#include "statements/annual/annual_pl_screen.h"

namespace ledgerdesk {

const AnnualPLLook& AnnualPLLookOf(Book book) {
  // Left, top, width and height in twips. The titles head the screen; the
  // steps of the statement run down a narrow column at the left, beside the
  // grid, which shows every line at once, each name whole. The deduction's
  // hint is as tall as its four lines.
  static const std::vector<NamedPlace> steps = {
      {"Label4", {120, 840, 2400, 300}},    {"Command1", {120, 1140, 2400, 495}},
      {"Label3", {120, 1755, 2400, 1080}},  {"List1", {120, 2955, 2400, 720}},
      {"Label5", {120, 3795, 2400, 300}},   {"Command2", {120, 4095, 2400, 495}},
      {"Command3", {120, 4710, 2400, 495}}};
  static const AnnualPLLook plain{
      .area = {8880, 9300},
      .places = Joined({{{"Label1", {120, 120, 8640, 300}}, {"Label2", {120, 420, 8640, 300}}},
                        steps,
                        {{"Command5", {120, 5325, 2400, 495}},
                         {"MSFlexGrid1", {2640, 840, 6120, 8340}}}}),
      .balanceSheetHint = "貸借対照表は 　 次ページ",
  };
  // As the plain screen, without its support button, the grid wider by its
  // longer code heading.
  static const AnnualPLLook taxed{
      .area = {9120, 9300},
      .places = Joined({{{"Label1", {120, 120, 8880, 300}}, {"Label2", {120, 420, 8880, 300}}},
                        steps,
                        {{"MSFlexGrid1", {2640, 840, 6360, 8340}}}}),
      .balanceSheetHint = "貸借対照表は次ページ",
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
