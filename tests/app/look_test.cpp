// A screen dressed from its look: each part lands on the widget its member
// names, with its words, handler, face, colours and place or row, in the
// look's order; a look that contradicts itself stops the screen being made.

#include "app/look.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "common/errors.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

// A screen of every kind of widget, declared in an order no look follows,
// whose handlers count their presses.
struct DressedScreen : Screen {
  // Dress runs in the body, after every widget member exists. Because Dress throws
  // ProgrammingError for a look that contradicts itself, a bad look leaves no screen made.
  DressedScreen(App& app, const Look<DressedScreen>& look) : Screen(app, "Form98", std::nullopt) {
    Dress(look);
  }

  // The members are declared with the grid first and Command2 last, while the places follow the
  // look's order, with Label1 first.
  Grid MSFlexGrid1{"MSFlexGrid1", 3, 3};
  CommandButton Command1{"Command1"};
  Label Label1{"Label1"};
  TextBox Text1{"Text1"};
  ListBox List1{"List1"};
  RichTextBox RichTextBox1{"RichTextBox1"};
  Image Image1{"Image1"};
  CommandButton Command2{"Command2"};

  // Each handler records its presses, so the tests can tell which part's handler a widget
  // received.
  void Command1_Click() { ++pressed; }
  // Takes the number bound in a part's handler, which lets several buttons share one handler.
  void Quarter_Click(int quarter) { quarters.push_back(quarter); }
  void List1_Click() { ++listClicks; }

  // The counters start at zero and the list starts empty; only clicks change them.
  int pressed = 0;
  std::vector<int> quarters;
  int listClicks = 0;
};

using S = DressedScreen;

class LookForm : public testing::AppTest {};

TEST_F(LookForm, APictureDressesEachWidgetItsPartNamesAndPlacesThemInTheLooksOrder) {
  // A look with an area places its parts by their place rather than by rows.
  const Look<S> look{
      .area = {4000, 3000},
      .backColor = 0xC0FFC0,
      .parts = {{.widget = &S::Label1, .words = "見出し",
                 .face = {.name = kMincho, .size = 14.25, .bold = true, .italic = true},
                 .back = 0xFFFFC0, .fore = kRed, .alignment = TextAlignment::Center, .wrap = true,
                 .place = {120, 120, 2400, 300}},
                {.widget = &S::Text1, .words = "一行目\r\n二行目", .alignment = TextAlignment::Right,
                 .lines = TextBox::Lines::Multi, .locked = true, .maxLength = 40,
                 .place = {120, 480, 2400, 600}},
                {.widget = &S::Command1, .words = "Ｏ　Ｋ", .handler = &S::Command1_Click,
                 .place = {2640, 480, 975, 495}},
                {.widget = &S::MSFlexGrid1, .face = {.name = kGothic, .size = 9}, .back = 0xFFFFC0,
                 .fore = kBlack,
                 .grid = {.fixed = 0xC0FFC0, .selected = 0xFFFFC0, .selectedText = kBlack,
                          .beyond = 0xC0C0FF, .lines = 0xC0C0C0, .fixedLines = kBlack, .frozenCols = 2},
                 .place = {120, 1200, 3000, 1500}},
                {.widget = &S::Image1, .words = "logo",
                 .hidden = true, .place = {3720, 120, 100, 100}}},
  };
  DressedScreen screen(app, look);

  EXPECT_EQ(screen.BackColor(), std::optional<unsigned>(0xC0FFC0));
  EXPECT_EQ(screen.Area(), (std::optional<InnerArea>(InnerArea{4000, 3000})));
  // Image1's part is hidden yet still counts as the fifth place; only the first four are checked
  // by position.
  ASSERT_EQ(screen.Places().size(), 5u);
  EXPECT_EQ(screen.Places()[0].widget, &screen.Label1);
  EXPECT_EQ(screen.Places()[1].widget, &screen.Text1);
  EXPECT_EQ(screen.Places()[2].widget, &screen.Command1);
  EXPECT_EQ(screen.Places()[3].widget, &screen.MSFlexGrid1);
  // The place comes back exactly as the look gave it.
  EXPECT_EQ(screen.PlaceOf(screen.Command1), std::optional<Place>(Place{2640, 480, 975, 495}));
  // A placed look sets no rows and no tab order.
  EXPECT_TRUE(screen.Layout().empty());
  EXPECT_TRUE(screen.TabOrder().empty());

  EXPECT_EQ(screen.Label1.Caption(), "見出し");
  EXPECT_EQ(screen.Label1.FontName(), kMincho);
  EXPECT_EQ(screen.Label1.FontSize(), std::optional<double>(14.25));
  EXPECT_TRUE(screen.Label1.FontBold());
  EXPECT_TRUE(screen.Label1.FontItalic());
  EXPECT_EQ(screen.Label1.BackColor(), std::optional<unsigned>(0xFFFFC0));
  EXPECT_EQ(screen.Label1.ForeColor(), kRed);
  EXPECT_EQ(screen.Label1.Alignment(), TextAlignment::Center);
  EXPECT_TRUE(screen.Label1.WordWrap());

  // A box of several lines keeps its text's line breaks.
  EXPECT_EQ(screen.Text1.Text(), "一行目\r\n二行目");
  // Multi-line, locked, the 40 and the right alignment all come straight from the Text1 part.
  EXPECT_TRUE(screen.Text1.MultiLine());
  EXPECT_TRUE(screen.Text1.Locked());
  EXPECT_EQ(screen.Text1.MaxLength(), 40);
  EXPECT_EQ(screen.Text1.Alignment(), TextAlignment::Right);

  EXPECT_EQ(screen.Command1.Caption(), "Ｏ　Ｋ");
  // The click runs Command1_Click, the handler bound in the part.
  screen.Command1.Click();
  EXPECT_EQ(screen.pressed, 1);

  const Grid& grid = screen.MSFlexGrid1;
  EXPECT_EQ(grid.FontName(), kGothic);
  EXPECT_EQ(grid.BackColor(), std::optional<unsigned>(0xFFFFC0));
  EXPECT_EQ(grid.ForeColor(), std::optional<unsigned>(kBlack));
  EXPECT_EQ(grid.BackColorFixed(), std::optional<unsigned>(0xC0FFC0));
  EXPECT_EQ(grid.BackColorSel(), std::optional<unsigned>(0xFFFFC0));
  EXPECT_EQ(grid.ForeColorSel(), std::optional<unsigned>(kBlack));
  EXPECT_EQ(grid.BackColorBkg(), std::optional<unsigned>(0xC0C0FF));
  EXPECT_EQ(grid.GridColor(), std::optional<unsigned>(0xC0C0C0));
  EXPECT_EQ(grid.GridColorFixed(), std::optional<unsigned>(kBlack));
  // frozenCols, given inside the grid block with the grid's colours, sets FrozenCols.
  EXPECT_EQ(grid.FrozenCols(), 2);

  EXPECT_EQ(screen.Image1.Picture(), "logo");
  // hidden = true turns Visible off.
  EXPECT_FALSE(screen.Image1.Visible());
  // What the look leaves unset keeps the widget's own.
  EXPECT_EQ(screen.Command1.FontName(), "");
  EXPECT_EQ(screen.Command1.FontSize(), std::nullopt);
  EXPECT_EQ(screen.Command1.BackColor(), std::nullopt);
  EXPECT_TRUE(screen.Command1.Visible());
}

TEST_F(LookForm, APageInRowsStandsItsPartsRowByRowAndGivesTheTabOrder) {
  // These parts have rows and the look has no area, so the screen stands them in rows instead of
  // places.
  const Look<S> look{
      .parts = {{.widget = &S::RichTextBox1, .words = "案内", .row = 0},
                {.widget = &S::Label1, .words = "税率", .row = 1},
                {.widget = &S::List1, .handler = &S::List1_Click, .row = 1},
                {.widget = &S::Command2, .words = "1月～3月", .handler = {&S::Quarter_Click, 1}, .row = 1},
                {.widget = &S::Command1, .words = "4月～6月", .handler = {&S::Quarter_Click, 2}, .row = 2}},
      .tabOrder = {&S::Command1, &S::List1, &S::Command2},
  };
  DressedScreen screen(app, look);

  // Without an area in the look, the screen has no area and no places.
  EXPECT_EQ(screen.Area(), std::nullopt);
  EXPECT_TRUE(screen.Places().empty());
  // Row 1 holds three widgets in the order their parts appear.
  const std::vector<Form::Row> rows = {{&screen.RichTextBox1},
                                       {&screen.Label1, &screen.List1, &screen.Command2},
                                       {&screen.Command1}};
  EXPECT_EQ(screen.Layout(), rows);
  // The tab order is the look's own list, not the order of the rows.
  EXPECT_EQ(screen.TabOrder(),
            (std::vector<Widget*>{&screen.Command1, &screen.List1, &screen.Command2}));
  EXPECT_EQ(screen.RichTextBox1.Text(), "案内");

  // Buttons that share a handler each tell it which one ran it.
  screen.Command1.Click();
  // Command1 carries 2 and is pressed first, and Command2 carries 1, so the list reads 2 then 1.
  screen.Command2.Click();
  EXPECT_EQ(screen.quarters, (std::vector<int>{2, 1}));
  // List1's handler takes no number.
  screen.List1.Click();
  EXPECT_EQ(screen.listClicks, 1);
}

TEST_F(LookForm, ALookThatContradictsItselfIsAFaultOfTheProgram) {
  // Each look breaks one rule. A part asks for something its widget's kind lacks, one widget
  // appears in two parts, or the rows fail to start at 0 and rise by one.
  const std::vector<Look<S>> faults = {
      // What the widget's kind does not have.
      {.parts = {{.widget = &S::Label1, .handler = &S::Command1_Click}}},
      {.parts = {{.widget = &S::Command1, .wrap = true}}},
      {.parts = {{.widget = &S::Command1, .locked = true}}},
      {.parts = {{.widget = &S::Label1, .lines = TextBox::Lines::Multi}}},
      {.parts = {{.widget = &S::Command1, .alignment = TextAlignment::Center}}},
      {.parts = {{.widget = &S::Text1, .fore = kRed}}},
      {.parts = {{.widget = &S::Label1, .grid = {.frozenCols = 2}}}},
      {.parts = {{.widget = &S::MSFlexGrid1, .words = "表"}}},
      {.parts = {{.widget = &S::List1, .words = "一覧"}}},
      // One widget in two parts.
      {.area = {4000, 3000},
       .parts = {{.widget = &S::Label1, .place = {120, 120, 975, 255}},
                 {.widget = &S::Label1, .place = {120, 480, 975, 255}}}},
      // Rows out of their order, or one skipped.
      {.parts = {{.widget = &S::Label1, .row = 1}}},
      {.parts = {{.widget = &S::Label1, .row = 0}, {.widget = &S::Text1, .row = 2}}},
      {.parts = {{.widget = &S::Label1, .row = 0},
                 {.widget = &S::Text1, .row = 1},
                 {.widget = &S::Command1, .row = 0}}},
  };
  // Each look is tried alone, and SCOPED_TRACE adds the index to any failure so the broken case
  // can be found.
  for (std::size_t i = 0; i < faults.size(); ++i) {
    SCOPED_TRACE(i);
    // Constructing the temporary is the whole check: the throw must come while the screen is being
    // made.
    EXPECT_THROW(DressedScreen(app, faults[i]), ProgrammingError);
  }
}

}  // namespace
}  // namespace ledgerdesk
