// A screen drawn as a picture shows each widget at its place, scaled from
// twips to the screen's logical resolution, in a window of its inner area.

#include <QTableView>

#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "qt/twips.h"

namespace ledgerdesk::testing {
namespace {

class PictureLayoutGui : public GuiTest {};

TEST_F(PictureLayoutGui, TheJournalStandsAtItsTwipsInAWindowOfItsInnerArea) {
  form2& journal = OpenPlainJournal();
  ASSERT_TRUE(Shown(journal));
  Settle();
  const double perTwip = qt::ScreenDpi() / 1440.0;
  QWidget* window = WindowOf(journal);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(journal.Area().has_value());
  EXPECT_EQ(window->size(),
            QSize(qRound(journal.Area()->width * perTwip), qRound(journal.Area()->height * perTwip)));
  for (const Form::Placed& placed : journal.Places()) {
    QWidget* view = Find(journal, placed.widget->Name().c_str());
    if (!view) continue;
    EXPECT_EQ(view->geometry(), qt::PixelRect(placed.place)) << placed.widget->Name();
  }
  // At 96 dpi fifteen twips make a pixel.
  if (qt::ScreenDpi() == 96.0) {
    const Place date = *journal.PlaceOf(journal.Text1);
    EXPECT_EQ(PlaceOf(journal, "Text1"),
              QRect(date.left / 15, date.top / 15, date.width / 15, date.height / 15));
  }
}

TEST_F(PictureLayoutGui, AHiddenWidgetKeepsItsPlaceButIsNotShown) {
  form2& journal = OpenPlainJournal();
  Settle();
  QWidget* number = Find(journal, "Label13");
  ASSERT_NE(number, nullptr);
  EXPECT_FALSE(number->isVisible());
  EXPECT_EQ(number->geometry(), qt::PixelRect(*journal.PlaceOf(journal.Label13)));
}

}  // namespace
}  // namespace ledgerdesk::testing
