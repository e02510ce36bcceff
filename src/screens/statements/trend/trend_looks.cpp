#include "statements/trend/trend_screen.h"

#include <array>
#include <string_view>
#include <vector>

namespace ledgerdesk {
namespace {

using S = TrendScreen;
using enum TextAlignment;

// Both books' tables in our Gothic face, their fixed rows light green, each
// line's code and name in sight while the months scroll.
constexpr Face kTableFace{.name = kGothic, .size = 9};
constexpr unsigned kFixedRows = 0xC0FFC0;
constexpr int kCodeAndName = 2;

// The four quarter buttons, quarter 1 first, one under the other from
// `first` down, each in one colour and pressing Quarter_Click with its
// quarter.
std::vector<Part<S>> QuarterButtons(std::array<std::string_view, 4> captions, Place first,
                                    unsigned back) {
  constexpr std::array<CommandButton S::*, 4> kButtons = {&S::Command1, &S::Command4, &S::Command2,
                                                          &S::Command5};
  constexpr int kStep = 840;
  std::vector<Part<S>> parts;
  for (int quarter = 1; quarter <= 4; ++quarter) {
    const auto index = static_cast<std::size_t>(quarter - 1);
    Place place = first;
    place.top += kStep * (quarter - 1);
    parts.push_back({.widget = kButtons[index], .words = captions[index],
                     .handler = {&S::Quarter_Click, quarter}, .back = back, .place = place});
  }
  return parts;
}

}  // namespace

const TrendLook& TrendLookOf(Book book) {
  // Left, top, width and height in twips. The order hint and the notice are
  // as large as their wrapped lines need, the hint as wide as
  // "クリックしてください", so the titles and the grid stand right of it; the
  // grid is as tall as its header and all 24 lines, with the scroll bar that
  // takes it sideways through the months, and as wide as a laptop's screen
  // allows.
  static const TrendLook plain{
      .area = {19500, 10080},
      .backColor = 0xFFE0C0,  // light orange
      .parts = Joined<S>({
          {{.widget = &S::Label1, .words = "月次推移損益計算書", .face = {.name = kMincho, .size = 15.75},
           .back = 0xFFFFC0, .alignment = Center, .place = {2520, 240, 6855, 615}},
          {.widget = &S::Label2, .words = "単月毎の損益を示します", .face = {.name = kGothic, .size = 12},
           .back = 0xC0FFFF, .alignment = Center, .place = {2520, 840, 6855, 255}},
          {.widget = &S::Label3, .words = "１月から順番にクリックしてください",
           .face = {.name = kMincho, .size = 11.25}, .back = 0xFFC0C0, .alignment = Left, .wrap = true,
           .place = {120, 720, 2295, 1320}},
          {.widget = &S::Text1,
           .words = "データ量が多いと表示に時間がかかります。ゆっくり操作してください。誤作動の原因になります。",
           .back = 0xC0FFC0, .lines = TextBox::Lines::Multi, .place = {9480, 120, 3780, 1095}}},
          QuarterButtons({"1月～3月", "4月～6月", "7月～9月", "10月～12月"}, {120, 2160, 1095, 495}, 0xFFFF80),
          {{.widget = &S::Command3, .words = "メニュー", .handler = &S::Command3_Click, .back = 0x80FF80,
           .place = {120, 6360, 1095, 615}},
          {.widget = &S::MSFlexGrid1, .face = kTableFace, .back = 0xC0FFFF,
           .grid = {.fixed = kFixedRows, .selected = 0xFFFFC0, .beyond = 0xC0C0FF, .lines = 0xC0C0C0,
                    .fixedLines = kBlack, .frozenCols = kCodeAndName},
           .place = {2520, 1440, 16860, 8520}}}}),
      .tabOrder = {&S::Command3, &S::MSFlexGrid1, &S::Command1, &S::Command2, &S::Command4,
                   &S::Command5, &S::Text1},
  };
  // Left, top, width and height in twips. The warning box is as wide as its
  // longest line, the order hint as tall as its wrapped lines and the
  // buttons as wide as "１０月～１２月" need, the hint as wide as
  // "クリックしてください"; the grid is as tall as its header and all 24
  // lines, with the scroll bar that takes it sideways through the months,
  // and as wide as a laptop's screen allows.
  static const TrendLook taxed{
      .area = {19500, 9900},
      .backColor = 0xC0FFFF,  // light cyan
      .parts = Joined<S>({
          {{.widget = &S::Text1,
           .words = "データ量が多いと、表示に時間がかかり\r\nます。ゆっくり操作してください。誤作動\r\n"
                    "の原因になります。\r\n",
           .back = 0xFFE0C0, .lines = TextBox::Lines::Multi, .place = {120, 60, 3780, 1035}},
          {.widget = &S::Label1, .words = "月次推移損益計算書",
           .face = {.name = kGothic, .size = 15.75, .bold = true}, .back = 0xC0C0FF, .alignment = Center,
           .place = {3960, 120, 8535, 615}},
          {.widget = &S::Label3, .words = "１月から順番にクリックしてください",
           .face = {.name = kGothic, .size = 12}, .back = 0xFFFF80, .fore = kRed, .alignment = Left,
           .wrap = true, .place = {240, 1140, 2475, 1440}},
          {.widget = &S::Label2, .words = "単月毎の損益を示します", .face = {.name = kMincho, .size = 12},
           .back = 0x80FFFF, .alignment = Center, .place = {3960, 780, 8535, 375}}},
          QuarterButtons({"１月～３月", "４月～６月", "７月～９月", "１０月～１２月"}, {240, 2640, 1425, 495}, 0xFFFF00),
          {{.widget = &S::MSFlexGrid1, .face = kTableFace, .back = 0xFFFFC0,
           .grid = {.fixed = kFixedRows, .beyond = 0x80FF80, .frozenCols = kCodeAndName},
           .place = {2835, 1260, 16545, 8520}},
          {.widget = &S::Command3, .words = "メニュー", .handler = &S::Command3_Click, .back = 0x00FF00,
           .place = {240, 7200, 1425, 495}}}}),
  };
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
