// What the screens' colours, faces and alignments do for the user, as
// relations between a screen's widgets and its window: every text reads
// against its background, a coloured widget stands apart from its window, a
// coloured grid sets its header and its end apart from its cells, buttons of
// one kind look alike, a heading wears its box's colour, a title stands
// centred and largest, a hint reads from the left. The colours and faces
// themselves are the looks' (the readability test's pictures show them).

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "book_screen_list.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "support/data_folder.h"
#include "support/month_buttons.h"

namespace ledgerdesk {
namespace {

template <Book book>
void AddScreensOf(App& app, std::vector<const Form*>& screens) {
  using List = BookScreenList<book>;
  screens.insert(screens.end(),
                 {&app.screen<typename List::Menu>(), &app.screen<typename List::SetUp>(),
                  &app.screen<typename List::OpeningBalances>(),
                  &app.screen<typename List::PLAccounts>(), &app.screen<typename List::Journal>(),
                  &app.screen<typename List::Ledger>(),
                  &app.screen<typename List::StatementsMenu>(),
                  &app.screen<typename List::AnnualPL>(), &app.screen<typename List::AnnualSheet>(),
                  &app.screen<typename List::MonthlyPL>(),
                  &app.screen<typename List::MonthlySheet>(), &app.screen<typename List::Trend>()});
}

class ScreenLook : public testing::AppTest {
 protected:
  // Every screen of both books.
  std::vector<const Form*> EveryScreen() {
    std::vector<const Form*> screens;
    AddScreensOf<Book::Plain>(app, screens);
    AddScreensOf<Book::Taxed>(app, screens);
    return screens;
  }
};

// Twips of one pixel at 96 dpi.
constexpr int kOnePixel = 15;

std::string NameOf(const Form& screen, const Widget& widget) {
  return screen.Name() + "." + widget.Name();
}

TEST_F(ScreenLook, EveryTextReadsAgainstItsBackground) {
  for (const Form* screen : EveryScreen()) {
    for (const Widget* widget : screen->Widgets()) {
      SCOPED_TRACE(NameOf(*screen, *widget));
      if (const auto* label = dynamic_cast<const Label*>(widget)) {
        const std::optional<unsigned> ground =
            label->BackColor() ? label->BackColor() : screen->BackColor();
        if (ground) {
          EXPECT_NE(label->ForeColor(), *ground);
        }
      }
      if (const auto* grid = dynamic_cast<const Grid*>(widget)) {
        if (grid->ForeColor() && grid->BackColor()) {
          EXPECT_NE(grid->ForeColor(), grid->BackColor());
        }
        if (grid->ForeColorSel() && grid->BackColorSel()) {
          EXPECT_NE(grid->ForeColorSel(), grid->BackColorSel());
        }
      }
    }
  }
}

// The ledgers, the monthly balance sheets and the month-by-month tables have
// a colour of their own; on every window that has one, each coloured widget,
// and the area of a grid beyond its last cell, stands apart from it.
TEST_F(ScreenLook, ColouredWidgetsStandApartFromTheirWindow) {
  for (const Form* coloured : std::initializer_list<const Form*>{
           &app.screen<Form3>(), &app.screen<Form25>(), &app.screen<Form12>(),
           &app.screen<Form30>(), &app.screen<Form8>(), &app.screen<Form31>()}) {
    EXPECT_TRUE(coloured->BackColor().has_value()) << coloured->Name();
  }
  for (const Form* screen : EveryScreen()) {
    if (!screen->BackColor()) continue;
    for (const Widget* widget : screen->Widgets()) {
      SCOPED_TRACE(NameOf(*screen, *widget));
      EXPECT_NE(widget->BackColor(), screen->BackColor());
      if (const auto* grid = dynamic_cast<const Grid*>(widget)) {
        EXPECT_NE(grid->BackColorBkg(), screen->BackColor());
      }
    }
  }
}

// A grid that colours its cells colours its header and the area beyond its
// last cell too, each apart from the others, so that both the headings and
// the end of the table show.
TEST_F(ScreenLook, AColouredGridSetsItsHeaderAndItsEndApartFromItsCells) {
  int colouredGrids = 0;
  for (const Form* screen : EveryScreen()) {
    for (const Widget* widget : screen->Widgets()) {
      const auto* grid = dynamic_cast<const Grid*>(widget);
      if (grid == nullptr || !grid->BackColor()) continue;
      SCOPED_TRACE(NameOf(*screen, *grid));
      ++colouredGrids;
      ASSERT_TRUE(grid->BackColorFixed().has_value());
      ASSERT_TRUE(grid->BackColorBkg().has_value());
      EXPECT_NE(grid->BackColorFixed(), grid->BackColor());
      EXPECT_NE(grid->BackColorBkg(), grid->BackColor());
      EXPECT_NE(grid->BackColorBkg(), grid->BackColorFixed());
    }
  }
  EXPECT_GT(colouredGrids, 0);
}

// The month buttons of one column and the quarter buttons of a
// month-by-month table share one colour and one face.
TEST_F(ScreenLook, ButtonsOfOneKindLookAlike) {
  const auto expectAlike = [](const std::vector<const Widget*>& buttons) {
    for (const Widget* button : buttons) {
      SCOPED_TRACE(button->Name() + " beside " + buttons.front()->Name());
      EXPECT_EQ(button->BackColor(), buttons.front()->BackColor());
      EXPECT_EQ(button->FontName(), buttons.front()->FontName());
      EXPECT_EQ(button->FontSize(), buttons.front()->FontSize());
    }
  };
  for (Book book : {Book::Plain, Book::Taxed}) {
    for (const auto& monthButton : {&testing::MonthlyPLButton, &testing::MonthlySheetButton}) {
      for (const int firstMonth : {1, 7}) {
        std::vector<const Widget*> column;
        for (int month = firstMonth; month < firstMonth + 6; ++month) {
          column.push_back(&monthButton(app, book, month));
        }
        expectAlike(column);
      }
    }
  }
  const Form8& plain = app.screen<Form8>();
  expectAlike({&plain.Command1, &plain.Command4, &plain.Command2, &plain.Command5});
  const Form31& taxed = app.screen<Form31>();
  expectAlike({&taxed.Command1, &taxed.Command4, &taxed.Command2, &taxed.Command5});
}

// A heading that stands directly over an entry box of its width wears that
// box's colour: the plain journal's entry row is coloured field by field.
TEST_F(ScreenLook, AHeadingWearsTheColourOfTheBoxUnderIt) {
  int headings = 0;
  for (const Form* screen : EveryScreen()) {
    for (const Form::Placed& over : screen->Places()) {
      if (dynamic_cast<const Label*>(over.widget) == nullptr) continue;
      for (const Form::Placed& under : screen->Places()) {
        const bool box = dynamic_cast<const TextBox*>(under.widget) != nullptr;
        // Edge to edge, or sharing the pixel between them.
        const bool directlyUnder = under.place.top >= over.place.Bottom() - kOnePixel &&
                                   under.place.top <= over.place.Bottom();
        if (!box || !directlyUnder || under.place.left != over.place.left ||
            under.place.width != over.place.width) {
          continue;
        }
        SCOPED_TRACE(NameOf(*screen, *over.widget) + " over " + under.widget->Name());
        ++headings;
        EXPECT_EQ(over.widget->BackColor(), under.widget->BackColor());
      }
    }
  }
  EXPECT_GE(headings, 5);
}

// A screen's title stands centred and, where it is given a size, no text of
// its screen is larger.
TEST_F(ScreenLook, ATitleStandsCentredAndLargest) {
  const form2& journal = app.screen<form2>();
  const Form3& plainLedger = app.screen<Form3>();
  const Form25& taxedLedger = app.screen<Form25>();
  const Form29& taxedMonthlyPL = app.screen<Form29>();
  const Form12& plainSheet = app.screen<Form12>();
  const Form30& taxedSheet = app.screen<Form30>();
  const Form8& plainTrend = app.screen<Form8>();
  const Form31& taxedTrend = app.screen<Form31>();
  const struct {
    const Form& screen;
    const Label& title;
  } kTitles[] = {
      {journal, journal.Label1},          {plainLedger, plainLedger.Label6},
      {taxedLedger, taxedLedger.Label1},  {taxedMonthlyPL, taxedMonthlyPL.Label1},
      {plainSheet, plainSheet.Label1},    {taxedSheet, taxedSheet.Label1},
      {plainTrend, plainTrend.Label1},    {taxedTrend, taxedTrend.Label1},
  };
  for (const auto& [screen, title] : kTitles) {
    SCOPED_TRACE(NameOf(screen, title));
    EXPECT_EQ(title.Alignment(), TextAlignment::Center);
    if (!title.FontSize()) continue;
    for (const Widget* widget : screen.Widgets()) {
      EXPECT_LE(widget->FontSize().value_or(0), *title.FontSize()) << widget->Name();
    }
  }
}

// The hints that name the button to press next read from the left; the two
// balance sheets' month hints are alike in weight and colour.
TEST_F(ScreenLook, AHintReadsFromTheLeft) {
  const Form12& plainSheet = app.screen<Form12>();
  const Form30& taxedSheet = app.screen<Form30>();
  for (const Label* hint : std::initializer_list<const Label*>{&plainSheet.Label14, &taxedSheet.Label14, &app.screen<Form8>().Label3,
                            &app.screen<Form31>().Label3}) {
    EXPECT_EQ(hint->Alignment(), TextAlignment::Left) << hint->Name();
  }
  EXPECT_EQ(plainSheet.Label14.FontBold(), taxedSheet.Label14.FontBold());
  EXPECT_EQ(plainSheet.Label14.ForeColor(), taxedSheet.Label14.ForeColor());
}

}  // namespace
}  // namespace ledgerdesk
