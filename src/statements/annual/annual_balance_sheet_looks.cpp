#include "statements/annual/annual_balance_sheet_screen.h"

namespace ledgerdesk {

const AnnualBalanceSheetLook& AnnualBalanceSheetLookOf(Book book) {
  // Left, top, width and height in twips: the titles, the grid with both
  // sides and the totals row in sight, the buttons in a row under it.
  static const std::vector<NamedPlace> sheet = {
      {"Label1", {120, 120, 3000, 300}},          {"Label2", {120, 420, 3000, 300}},
      {"MSFlexGrid1", {120, 840, 10200, 8670}},   {"Command1", {120, 9630, 1215, 495}},
      {"Command2", {1455, 9630, 1215, 495}},      {"Command3", {2790, 9630, 1215, 495}}};
  static const AnnualBalanceSheetLook plain{
      .area = {10440, 10245},
      .places = Joined({sheet, {{"Command5", {4125, 9630, 2655, 495}}}}),
      .computeCaption = "Ｏ　Ｋ",
  };
  // As the plain screen, without its support button.
  static const AnnualBalanceSheetLook taxed{
      .area = {10440, 10245},
      .places = sheet,
      .computeCaption = "ＯＫ",
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
