// Where the journal screens put their widgets.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {
namespace journal_screen_places_test {

// Adds nothing to ScreenPlacesTest, so each test below runs that fixture's place checks on one
// screen of the app.
class JournalScreenPlaces : public ScreenPlacesTest {};

// Twips of one pixel at 96 dpi: neighbours drawn edge to edge may share it.
constexpr int kOnePixel = 15;

// Each book's entry row: its fields in typing order, each under its
// heading, and the grid below.
struct EntryRow {
  // The form whose places are measured; every PlaceIn below is taken relative to it.
  const Form& screen;
  // Left to right as the user types; each field must share the previous one's top and stand left
  // of it.
  std::vector<const Widget*> fields;
  // Pairs of heading and the field under it. A heading's field need not be in the row: the taxed
  // Label13 heads Text8, which is only checked against its heading.
  std::vector<std::pair<const Widget*, const Widget*>> headings;
  // Every field of the row must stand above it.
  const Grid& grid;
};

class JournalEntryRows : public ScreenPlacesTest {
 protected:
  // Built afresh on each call from the app's screens, so the references stay good for as long as
  // the fixture's app lives. The plain row has 7 fields, each with its heading; the taxed row has
  // 10 fields, led by Label14, which has none.
  std::vector<EntryRow> BothBooks() {
    const form2& plain = app.screen<form2>();
    const Form24& taxed = app.screen<Form24>();
    return {
        {plain,
         {&plain.Text1, &plain.Text2, &plain.Text3, &plain.Text4, &plain.Text5, &plain.Label12,
          &plain.Command1},
         {{&plain.Label2, &plain.Text1},
          {&plain.Label3, &plain.Text2},
          {&plain.Label4, &plain.Text3},
          {&plain.Label5, &plain.Text4},
          {&plain.Label6, &plain.Text5},
          {&plain.Label7, &plain.Label12},
          {&plain.Label8, &plain.Command1}},
         plain.MSFlexGrid1},
        // The correction marker heads the row without a heading of its own.
        {taxed,
         {&taxed.Label14, &taxed.Text1, &taxed.Text2, &taxed.List1, &taxed.Text5, &taxed.List2,
          &taxed.Text3, &taxed.Text6, &taxed.Label15, &taxed.Command2},
         {{&taxed.Label2, &taxed.Text1},
          {&taxed.Label3, &taxed.Text2},
          {&taxed.Label5, &taxed.List1},
          {&taxed.Label7, &taxed.Text5},
          {&taxed.Label8, &taxed.List2},
          {&taxed.Label9, &taxed.Text3},
          {&taxed.Label10, &taxed.Text6},
          {&taxed.Label11, &taxed.Label15},
          {&taxed.Label12, &taxed.Command2},
          {&taxed.Label13, &taxed.Text8}},
         taxed.MSFlexGrid1},
    };
  }
};

TEST_F(JournalEntryRows, RunInTypingOrderUnderTheirHeadingsAboveTheGrid) {
  for (const EntryRow& row : BothBooks()) {
    SCOPED_TRACE(row.screen.Name());
    const Widget* previous = nullptr;
    for (const Widget* field : row.fields) {
      // The first field has no left neighbour, so it is only checked against the grid.
      if (previous != nullptr) {
        EXPECT_EQ(PlaceIn(row.screen, *field).top, PlaceIn(row.screen, *previous).top)
            << field->Name() << " beside " << previous->Name();
        ExpectLeftOf(row.screen, *previous, *field);
      }
      previous = field;
      ExpectAbove(row.screen, *field, row.grid);
    }
    for (const auto& [heading, field] : row.headings) {
      const Place over = PlaceIn(row.screen, *heading);
      const Place under = PlaceIn(row.screen, *field);
      const std::string pair = heading->Name() + " over " + field->Name();
      // The field's top may lie at the heading's bottom or up to one pixel above it: with a bottom
      // of 1200 twips, tops from 1185 to 1200 pass and 1201 fails.
      EXPECT_LE(under.top, over.Bottom()) << pair;
      EXPECT_GE(under.top, over.Bottom() - kOnePixel) << pair;
      EXPECT_EQ(over.left, under.left) << pair;
      EXPECT_EQ(over.width, under.width) << pair;
    }
    // Nothing but its own heading, if it has one, stands directly over the
    // row's first field.
    const Widget* first = row.fields.front();
    // Finds the heading whose field is the first one. For the taxed row Label14 has none, so own
    // is end() and no widget is skipped.
    const auto own = std::find_if(row.headings.begin(), row.headings.end(),
                                  [&](const auto& h) { return h.second == first; });
    const Place start = PlaceIn(row.screen, *first);
    for (const Form::Placed& placed : row.screen.Places()) {
      if (own != row.headings.end() && placed.widget == own->first) continue;
      // This is the same one-pixel band the heading pairs use, plus an equal left edge: any widget
      // placed like this would read as the first field's heading.
      EXPECT_FALSE(placed.place.Bottom() >= start.top - kOnePixel &&
                   placed.place.Bottom() <= start.top && placed.place.left == start.left)
          << placed.widget->Name() << " stands over " << first->Name();
    }
  }
}

// The grid shows every column of the journal without scrolling sideways, and
// the window ends as far right of it as it starts left of the window's edge.
TEST_F(JournalEntryRows, TheGridShowsEveryColumnWithAMarginEitherSide) {
  for (const EntryRow& row : BothBooks()) {
    SCOPED_TRACE(row.screen.Name());
    const Place grid = PlaceIn(row.screen, row.grid);
    int columns = 0;
    // The sum of all the column widths must fit within the grid's width.
    for (int col = 0; col < row.grid.Cols(); ++col) columns += row.grid.ColWidth(col);
    EXPECT_LE(columns, grid.width);
    // A screen without an area can't have its margin checked, so that book's remaining checks stop
    // here.
    ASSERT_TRUE(row.screen.Area().has_value());
    // The right margin (area width less the grid's right edge) must equal the left one (the grid's
    // left).
    EXPECT_EQ(row.screen.Area()->width - grid.Right(), grid.left);
  }
}

TEST_F(JournalScreenPlaces, ThePlainScreenKeepsEveryWidgetInsideAndApart) {
  ExpectPlacesInsideAndApart(app.screen<form2>());
}

TEST_F(JournalScreenPlaces, TheTaxedScreenStacksHelpAndMessageOverTheEntryRowOverTheRecallRow) {
  Form24& screen = app.screen<Form24>();
  // The recall, the navigation and the notice, left to right.
  const Widget* const kLowerRow[] = {&screen.Text8,    &screen.Command4, &screen.Command6,
                                     &screen.Command1, &screen.Command3, &screen.Text4};
  // Starting at 1, each widget is compared with its left neighbour only.
  for (std::size_t i = 1; i < std::size(kLowerRow); ++i) {
    ExpectLeftOf(screen, *kLowerRow[i - 1], *kLowerRow[i]);
  }
  const Widget* const kEntryRow[] = {&screen.Label2,  &screen.Label3,  &screen.Label5,
                                     &screen.Label7,  &screen.Label8,  &screen.Label9,
                                     &screen.Label10, &screen.Label11, &screen.Label12,
                                     &screen.Label14, &screen.List1,   &screen.List2,
                                     &screen.Label15, &screen.Command2};
  // Command5 and Label4 must be above every widget of the entry row.
  const Widget* const kAbove[] = {&screen.Command5, &screen.Label4};
  // Label13 stands here in place of Text8, whose heading it is, so the whole recall group lies
  // below the entry row.
  const Widget* const kBelow[] = {&screen.Label13,  &screen.Command4, &screen.Command6,
                                  &screen.Command1, &screen.Command3, &screen.Text4};
  for (const Widget* entry : kEntryRow) {
    for (const Widget* upper : kAbove) ExpectAbove(screen, *upper, *entry);
    for (const Widget* lower : kBelow) ExpectAbove(screen, *entry, *lower);
  }
  // Every other widget, the lower row included, lies above the grid, so the grid is the bottom of
  // the screen.
  for (const Form::Placed& placed : screen.Places()) {
    if (placed.widget == &screen.MSFlexGrid1) continue;
    ExpectAbove(screen, *placed.widget, screen.MSFlexGrid1);
  }
}

TEST_F(JournalScreenPlaces, TheTaxedScreenKeepsEveryWidgetInsideAndApart) {
  ExpectPlacesInsideAndApart(app.screen<Form24>());
}

}  // namespace journal_screen_places_test
}  // namespace
}  // namespace ledgerdesk::testing
