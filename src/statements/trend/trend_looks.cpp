#include "statements/trend/trend_screen.h"

#include <optional>

namespace ledgerdesk {

const TrendLook& TrendLookOf(Book book) {
  using enum TextAlignment;
  static const TrendLook plain{
      .backColor = 0xFFE0C0,  // light orange
      // Left, top, width and height in twips. The order hint and the notice
      // are as large as their wrapped lines need, the hint as wide as
      // "クリックしてください", so the titles and the grid stand right of it;
      // the grid is as tall as its header and all 24 lines, with the scroll
      // bar that takes it sideways through the months, and as wide as a
      // laptop's screen allows.
      .area = {19500, 10080},
      .places = {{"Label1", {2520, 240, 6855, 615}},
                 {"Label2", {2520, 840, 6855, 255}},
                 {"Label3", {120, 720, 2295, 1320}},
                 {"Text1", {9480, 120, 3780, 1095}},
                 {"Command1", {120, 2160, 1095, 495}},
                 {"Command4", {120, 3000, 1095, 495}},
                 {"Command2", {120, 3840, 1095, 495}},
                 {"Command5", {120, 4680, 1095, 495}},
                 {"Command3", {120, 6360, 1095, 615}},
                 {"MSFlexGrid1", {2520, 1440, 16860, 8520}}},
      .tabOrder = {"Command3", "MSFlexGrid1", "Command1", "Command2", "Command4", "Command5",
                   "Text1"},
      .backColors = {{"Label1", 0xFFFFC0}, {"Label2", 0xC0FFFF}, {"Label3", 0xFFC0C0},
                     {"Text1", 0xC0FFC0}, {"Command1", 0xFFFF80}, {"Command4", 0xFFFF80},
                     {"Command2", 0xFFFF80}, {"Command5", 0xFFFF80}, {"Command3", 0x80FF80},
                     {"MSFlexGrid1", 0xC0FFFF}},
      .title = {kMincho, 15.75, false, Center, kBlack},
      .subtitle = {kGothic, 12, false, Center, kBlack},
      .hint = {kMincho, 11.25, false, Left, kBlack},
      .grid = {.backColorBkg = 0xC0C0FF,
               .backColorSel = 0xFFFFC0,
               .gridColor = 0xC0C0C0,
               .gridColorFixed = kBlack},
      .notice = "データ量が多いと表示に時間がかかります。ゆっくり操作してください。誤作動の原因になります。",
      .quarterCaptions = {"1月～3月", "4月～6月", "7月～9月", "10月～12月"},
  };
  static const TrendLook taxed{
      .backColor = 0xC0FFFF,  // light cyan
      // Left, top, width and height in twips. The warning box is as wide as
      // its longest line, the order hint as tall as its wrapped lines and the
      // buttons as wide as "１０月～１２月" need, the hint as wide as
      // "クリックしてください"; the grid is as tall as its header and all 24
      // lines, with the scroll bar that takes it sideways through the months,
      // and as wide as a laptop's screen allows.
      .area = {19500, 9900},
      .places = {{"Text1", {120, 60, 3780, 1035}},
                 {"Label1", {3960, 120, 8535, 615}},
                 {"Label3", {240, 1140, 2475, 1440}},
                 {"Label2", {3960, 780, 8535, 375}},
                 {"Command1", {240, 2640, 1425, 495}},
                 {"Command4", {240, 3480, 1425, 495}},
                 {"Command2", {240, 4320, 1425, 495}},
                 {"Command5", {240, 5160, 1425, 495}},
                 {"MSFlexGrid1", {2835, 1260, 16545, 8520}},
                 {"Command3", {240, 7200, 1425, 495}}},
      .tabOrder = {},
      .backColors = {{"Text1", 0xFFE0C0}, {"Label1", 0xC0C0FF}, {"Label2", 0x80FFFF},
                     {"Label3", 0xFFFF80}, {"Command1", 0xFFFF00}, {"Command4", 0xFFFF00},
                     {"Command2", 0xFFFF00}, {"Command5", 0xFFFF00}, {"Command3", 0x00FF00},
                     {"MSFlexGrid1", 0xFFFFC0}},
      .title = {kGothic, 15.75, true, Center, kBlack},
      .subtitle = {kMincho, 12, false, Center, kBlack},
      .hint = {kGothic, 12, false, Left, kRed},
      .grid = {.backColorBkg = 0x80FF80,
               .backColorSel = std::nullopt,
               .gridColor = std::nullopt,
               .gridColorFixed = std::nullopt},
      .notice = "データ量が多いと、表示に時間がかかり\r\nます。ゆっくり操作してください。誤作動\r\n"
                "の原因になります。\r\n",
      .quarterCaptions = {"１月～３月", "４月～６月", "７月～９月", "１０月～１２月"},
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
