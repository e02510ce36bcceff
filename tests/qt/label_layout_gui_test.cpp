/*
 * Checks that label texts in the journal, statements and trend windows neither move the widgets
 * around them nor get cut off. A test reaches a screen through the menu buttons, lets layout
 * finish with Settle and records the rectangles of chosen widgets. It then changes or triggers a
 * label's text, settles again and expects the same rectangles and a label wide enough for its
 * text. The colour test compares each statements menu's window palette with the colour its screen
 * reports.
 */
#include <QFontMetrics>

#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk::testing {
namespace {

class LabelLayoutGui : public GuiTest {
 protected:
  // Where the given widgets stand in their window.
  std::vector<QRect> Places(const Form& form, std::initializer_list<const char*> names) const {
    std::vector<QRect> places;
    for (const char* name : names) places.push_back(PlaceOf(form, name));
    return places;
  }

  // Whether the label's whole text fits inside it.
  bool ShowsWhole(const Form& form, const char* name) const {
    // A label that cannot be found gives false, so a missing widget fails the check rather than
    // crashing. Only the single-line pixel advance is compared with the content width, so a
    // wrapped label is not measured here.
    auto* label = Find<QLabel>(form, name);
    return label && label->contentsRect().width() >=
                        label->fontMetrics().horizontalAdvance(label->text());
  }
};

TEST_F(LabelLayoutGui, TheRedMessageMovesNoButtonOfThePlainJournal) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command2");
  auto& journal = app.screen<form2>();
  // The first snapshot is taken after Settle, so it and the later one are measured on a finished
  // layout.
  Settle();
  const auto names = {"Command5", "Label9", "Text7", "Command2", "Command6", "Label10"};
  const std::vector<QRect> before = Places(journal, names);

  Click(journal, "Command1");  // every box empty: the date is refused
  Settle();
  // The check stops here unless the error text is really shown, because an unchanged layout proves
  // nothing without it.
  ASSERT_EQ(LabelText(journal, "Label10"), QStringLiteral("日付エラーです"));
  EXPECT_EQ(Places(journal, names), before);
  EXPECT_TRUE(ShowsWhole(journal, "Label10"));
}

TEST_F(LabelLayoutGui, TheCorrectionMarkerMovesNothingInTheTaxedEntryRow) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  Click(app.screen<Form19>(), "Command3");
  auto& journal = app.screen<Form24>();
  Settle();
  const auto names = {"Label14", "Text1", "Text2", "List1", "Text5", "Text6", "Label15", "Command2",
                      "Command5", "Label4"};
  const std::vector<QRect> before = Places(journal, names);

  // Three markers are tried in turn, the empty one included. Each pass also fills Label4 with the
  // date error and clears it at the end, so every marker is checked next to the error text and the
  // next pass starts with Label4 empty.
  for (std::string_view marker : {Form24::kCorrectionPending, std::string_view(),
                                  Form24::kNoCorrection}) {
    journal.Label14.setCaption(std::string(marker));
    journal.Label4.setCaption("日付エラーです");
    Settle();
    EXPECT_EQ(Places(journal, names), before) << marker;
    EXPECT_TRUE(ShowsWhole(journal, "Label14")) << marker;
    journal.Label4.setCaption("");
  }
}

TEST_F(LabelLayoutGui, TheEntryNumberHoldsFourDigits) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command2");
  auto& plain = app.screen<form2>();
  // Four digits, as in "5999", are the widest number checked; both captions are set before the
  // taxed window is shown and settled.
  plain.Label12.setCaption("5999");
  auto& taxed = app.screen<Form24>();
  taxed.Label15.setCaption("5999");
  taxed.Show();
  Settle();
  EXPECT_TRUE(ShowsWhole(plain, "Label12"));
  EXPECT_TRUE(ShowsWhole(taxed, "Label15"));
}

// The statements menus stand apart by their colour, each drawn in its
// model's.
TEST_F(LabelLayoutGui, TheStatementsMenusShowTheirBooksColour) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command3");
  Settle();
  QWidget* plain = WindowOf(app.screen<Form9>());
  ASSERT_NE(plain, nullptr);
  // The palette colour is drawn only when the window fills its own background.
  EXPECT_TRUE(plain->autoFillBackground());
  ASSERT_TRUE(app.screen<Form9>().BackColor().has_value());
  EXPECT_EQ(plain->palette().color(QPalette::Window),
            QColor(static_cast<QRgb>(*app.screen<Form9>().BackColor())));

  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  Click(app.screen<Form19>(), "Command4");
  Settle();
  QWidget* taxed = WindowOf(app.screen<Form26>());
  ASSERT_NE(taxed, nullptr);
  ASSERT_TRUE(app.screen<Form26>().BackColor().has_value());
  EXPECT_EQ(taxed->palette().color(QPalette::Window),
            QColor(static_cast<QRgb>(*app.screen<Form26>().BackColor())));
  // The two books' menus must differ in colour, not merely each match its own screen.
  EXPECT_NE(app.screen<Form9>().BackColor(), app.screen<Form26>().BackColor());
}

// The trend screens' order hint is narrower than its text: it wraps, and
// every one of its lines stands inside its box, from the top line down.
TEST_F(LabelLayoutGui, TheTrendScreensOrderHintWrapsWholeWithinItsBox) {
  for (Form* trend : std::initializer_list<Form*>{&app.screen<Form8>(), &app.screen<Form31>()}) {
    trend->Show();
    Settle();
    auto* hint = Find<QLabel>(*trend, "Label3");
    ASSERT_NE(hint, nullptr) << trend->Name();
    // This guards the test's premise: if the hint fit on one line, the wrap and height checks
    // below would pass without any wrapping.
    ASSERT_GT(hint->fontMetrics().horizontalAdvance(hint->text()), hint->contentsRect().width())
        << trend->Name() << ": the hint fits one line; the test needs a narrower box";
    EXPECT_TRUE(hint->wordWrap()) << trend->Name();
    EXPECT_TRUE(hint->alignment() & Qt::AlignTop) << trend->Name();
    // heightForWidth gives the height that all wrapped lines need at the current width; if it is
    // no more than the real height, no line is cut off at the bottom.
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << trend->Name();
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
