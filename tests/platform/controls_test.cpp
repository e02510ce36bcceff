/*
 * Exercises the widget and form classes' rules. Single-line text boxes turn tabs and line breaks
 * into spaces, and a length limit trims text by characters. List selection rejects indices outside
 * its items, a disabled button ignores clicks, and a form reports every Show but only a Hide that
 * actually hides it. A form lays its widgets out either in rows or as places inside an area, and
 * Widgets() keeps the order they were given. Setters notify subscribers only when a value changes.
 */
#include "controls/controls.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "controls/form.h"

namespace ledgerdesk {
namespace {

TEST(TextBox, SingleLineBoxesHoldNoTabOrLineBreak) {
  TextBox single("Text1");
  single.setText("A\tB\r\nC");
  // "\r\n" becomes two spaces, so each of its characters is replaced on its own and the length
  // stays the same.
  EXPECT_EQ(single.Text(), "A B  C");
  TextBox multi("Text3", {}, TextBox::Lines::Multi);
  multi.setText("A\r\nB");
  EXPECT_EQ(multi.Text(), "A\r\nB");
}

// A box with a limit keeps the first characters of a longer text, counted
// as characters, never as bytes.
TEST(TextBox, ALimitedBoxKeepsItsFirstCharacters) {
  TextBox box("Text1", "駐車場舗装");
  // Setting a limit also trims the text already held: five kanji become three.
  box.setMaxLength(3);
  EXPECT_EQ(box.Text(), "駐車場");
  box.setText("ABCD");
  EXPECT_EQ(box.Text(), "ABC");
  box.setText("照明");
  EXPECT_EQ(box.Text(), "照明");
  // Zero lifts the limit, while a negative limit throws.
  box.setMaxLength(0);
  box.setText("駐車場舗装");
  EXPECT_EQ(box.Text(), "駐車場舗装");
  EXPECT_THROW(box.setMaxLength(-1), ProgrammingError);
}

TEST(ListBox, SelectionAndText) {
  ListBox list("List1");
  EXPECT_EQ(list.Text(), "");
  list.AddItem("280");
  list.AddItem("290");
  list.setListIndex(1);
  EXPECT_EQ(list.Text(), "290");
  EXPECT_EQ(list.List(0), "280");
  // With two items, index 2 is one past the end; only -1, which clears the selection and empties
  // Text(), lies outside the items' range.
  EXPECT_THROW(list.setListIndex(2), ProgrammingError);
  EXPECT_THROW(list.List(-1), ProgrammingError);
  list.setListIndex(-1);
  EXPECT_EQ(list.Text(), "");
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(CommandButton, ClickRunsTheBoundHandlerUnlessDisabled) {
  CommandButton button("Command1", "O　K");
  int clicks = 0;
  button.Click();  // unbound: nothing happens
  button.onClick([&] { ++clicks; });
  button.Click();
  button.setEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(Form, ShowAndHideTellTheObserver) {
  Form form("Form13");
  EXPECT_EQ(form.Caption(), "Form13");
  EXPECT_FALSE(form.Visible());
  std::vector<Form::Event> events;
  form.Subscribe([&](Form::Event e) { events.push_back(e); });
  form.Show();
  form.Show();  // brings it to the front again
  form.Hide();
  // Hiding a form that is already hidden tells nothing, so one Hidden follows the two Shown.
  form.Hide();
  EXPECT_EQ(events, (std::vector<Form::Event>{Form::Event::Shown, Form::Event::Shown,
                                              Form::Event::Hidden}));
}

}  // namespace
}  // namespace ledgerdesk

namespace ledgerdesk {
namespace {

struct RowsScreen : Form {
  RowsScreen() : Form("form99") {
    AddRow({&heading, &box});
    AddRow({&button});
  }
  Label heading{"Label2", "日付"};
  TextBox box{"Text1"};
  CommandButton button{"Command1", "ＯＫ"};
};

TEST(Form, RowsKeepTheirWidgetsTopToBottomAndLeftToRight) {
  RowsScreen screen;
  ASSERT_EQ(screen.Layout().size(), 2u);
  EXPECT_EQ(screen.Layout()[0], (Form::Row{&screen.heading, &screen.box}));
  EXPECT_EQ(screen.Layout()[1], (Form::Row{&screen.button}));
  // Widgets() flattens the rows top to bottom, then left to right.
  EXPECT_EQ(screen.Widgets(), (std::vector<Widget*>{&screen.heading, &screen.box, &screen.button}));
  EXPECT_FALSE(screen.Area().has_value());
}

struct PictureScreen : Form {
  PictureScreen() : Form("form98") {
    // Each place is left, top, width, height, so the button's right edge is 1200 + 855 = 2055.
    PlaceWidgets({3000, 2000}, {{&box, {120, 240, 975, 435}}, {&button, {1200, 240, 855, 495}}});
  }
  TextBox box{"Text1"};
  CommandButton button{"Command1", "ＯＫ"};
  // Never placed, so it has no place and is missing from Widgets().
  Label unplaced{"Label9"};
};

TEST(Form, APictureKeepsItsAreaAndEveryPlaceInItsOrder) {
  PictureScreen screen;
  EXPECT_EQ(screen.Area(), (InnerArea{3000, 2000}));
  EXPECT_EQ(screen.PlaceOf(screen.button), (Place{1200, 240, 855, 495}));
  EXPECT_EQ(screen.PlaceOf(screen.button)->Right(), 2055);
  EXPECT_EQ(screen.PlaceOf(screen.unplaced), std::nullopt);
  EXPECT_EQ(screen.Widgets(), (std::vector<Widget*>{&screen.box, &screen.button}));
  EXPECT_TRUE(screen.Layout().empty());
}

TEST(Widget, BackColorIsUnsetUntilAScreenSetsIt) {
  Label label("Label2", "日付");
  EXPECT_FALSE(label.BackColor().has_value());
  int notices = 0;
  label.Subscribe([&] { ++notices; });
  label.setBackColor(0xC0FFFF);
  // Setting the same colour again sends no notice.
  label.setBackColor(0xC0FFFF);
  EXPECT_EQ(label.BackColor(), 0xC0FFFFu);
  EXPECT_EQ(notices, 1);
}

TEST(Widget, FontAndWidthAreTheViewsOwnUntilAScreenSetsThem) {
  Label label("Label1", "入力画面（仕訳日記帳）");
  EXPECT_FALSE(label.FontSize().has_value());
  EXPECT_FALSE(label.FontBold());
  EXPECT_FALSE(label.Width().has_value());
  int notices = 0;
  label.Subscribe([&] { ++notices; });
  label.setFontSize(15.75);
  label.setFontSize(15.75);
  label.setFontBold(true);
  label.setWidth(5655);
  label.setWidth(5655);
  EXPECT_EQ(label.FontSize(), 15.75);
  EXPECT_TRUE(label.FontBold());
  EXPECT_EQ(label.Width(), 5655);
  // Three notices: the first font size, the bold flag and the first width; the repeated values are
  // silent.
  EXPECT_EQ(notices, 3);
}

}  // namespace
}  // namespace ledgerdesk
