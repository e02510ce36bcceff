// Where the journal screens put their widgets.

#include <cstddef>
#include <iterator>

#include <gtest/gtest.h>

#include "app/app.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

class JournalScreenPlaces : public ScreenPlacesTest {};

TEST_F(JournalScreenPlaces, ThePlainInputRowStandsAtItsTwips) {
  form2& screen = app.screen<form2>();
  ASSERT_TRUE(screen.Area().has_value());
  // Wider than first drawn by the room its grid's name columns take for the
  // longest account name, and ending under its last button.
  EXPECT_EQ(*screen.Area(), (InnerArea{14055, 9735}));
  const struct {
    const Widget& widget;
    Place place;
  } kInputRow[] = {
      {screen.Label2, {120, 840, 975, 255}},    {screen.Text1, {120, 1080, 975, 435}},
      {screen.Label3, {1080, 840, 1335, 255}},  {screen.Text2, {1080, 1080, 1335, 435}},
      {screen.Label4, {2400, 840, 1335, 255}},  {screen.Text3, {2400, 1080, 1335, 435}},
      {screen.Label5, {3720, 840, 1575, 255}},  {screen.Text4, {3720, 1080, 1575, 435}},
      {screen.Label6, {5280, 840, 3975, 255}},  {screen.Text5, {5280, 1080, 3975, 435}},
      {screen.Label7, {9240, 840, 615, 255}},   {screen.Label12, {9240, 1080, 615, 495}},
      {screen.Label8, {9840, 840, 855, 255}},   {screen.Command1, {9840, 1080, 855, 495}},
      {screen.MSFlexGrid1, {120, 2520, 13815, 6375}},
  };
  for (const auto& [widget, place] : kInputRow) {
    EXPECT_EQ(PlaceIn(screen, widget), place) << widget.Name();
  }
}

TEST_F(JournalScreenPlaces, ThePlainScreenKeepsEveryWidgetInsideAndApart) {
  ExpectPlacesInsideAndApart(app.screen<form2>());
}

TEST_F(JournalScreenPlaces, TheTaxedInputRowRunsInTypingOrderUnderItsHeadings) {
  Form24& screen = app.screen<Form24>();
  ExpectRow(screen, {&screen.Label14, &screen.Text1, &screen.Text2, &screen.List1, &screen.Text5,
                     &screen.List2, &screen.Text3, &screen.Text6, &screen.Label15,
                     &screen.Command2});
  const struct {
    const Widget& heading;
    const Widget& field;
  } kHeadings[] = {
      {screen.Label2, screen.Text1},     {screen.Label3, screen.Text2},
      {screen.Label5, screen.List1},     {screen.Label7, screen.Text5},
      {screen.Label8, screen.List2},     {screen.Label9, screen.Text3},
      {screen.Label10, screen.Text6},    {screen.Label11, screen.Label15},
      {screen.Label12, screen.Command2}, {screen.Label13, screen.Text8},
  };
  for (const auto& [heading, field] : kHeadings) {
    const Place over = PlaceIn(screen, heading);
    const Place under = PlaceIn(screen, field);
    EXPECT_EQ(over.Bottom(), under.top) << heading.Name() << " over " << field.Name();
    EXPECT_EQ(over.left, under.left) << heading.Name() << " over " << field.Name();
    EXPECT_EQ(over.width, under.width) << heading.Name() << " over " << field.Name();
  }
  // The correction marker heads the row without a heading of its own.
  const Place marker = PlaceIn(screen, screen.Label14);
  for (const Form::Placed& placed : screen.Places()) {
    EXPECT_FALSE(placed.place.Bottom() == marker.top && placed.place.left == marker.left)
        << placed.widget->Name() << " stands over the marker";
  }
}

TEST_F(JournalScreenPlaces, TheTaxedScreenStacksHelpAndMessageOverTheEntryRowOverTheRecallRow) {
  Form24& screen = app.screen<Form24>();
  // The recall, the navigation and the notice, left to right.
  const Widget* const kLowerRow[] = {&screen.Text8,    &screen.Command4, &screen.Command6,
                                     &screen.Command1, &screen.Command3, &screen.Text4};
  for (std::size_t i = 1; i < std::size(kLowerRow); ++i) {
    ExpectLeftOf(screen, *kLowerRow[i - 1], *kLowerRow[i]);
  }
  const Widget* const kEntryRow[] = {&screen.Label2,  &screen.Label3,  &screen.Label5,
                                     &screen.Label7,  &screen.Label8,  &screen.Label9,
                                     &screen.Label10, &screen.Label11, &screen.Label12,
                                     &screen.Label14, &screen.List1,   &screen.List2,
                                     &screen.Label15, &screen.Command2};
  const Widget* const kAbove[] = {&screen.Command5, &screen.Label4};
  const Widget* const kBelow[] = {&screen.Label13,  &screen.Command4, &screen.Command6,
                                  &screen.Command1, &screen.Command3, &screen.Text4};
  for (const Widget* entry : kEntryRow) {
    for (const Widget* upper : kAbove) ExpectAbove(screen, *upper, *entry);
    for (const Widget* lower : kBelow) ExpectAbove(screen, *entry, *lower);
  }
  for (const Form::Placed& placed : screen.Places()) {
    if (placed.widget == &screen.MSFlexGrid1) continue;
    ExpectAbove(screen, *placed.widget, screen.MSFlexGrid1);
  }
}

TEST_F(JournalScreenPlaces, TheTaxedScreenKeepsEveryWidgetInsideAndApart) {
  ExpectPlacesInsideAndApart(app.screen<Form24>());
}

}  // namespace
}  // namespace ledgerdesk::testing
