// Where the journal screens put their widgets.

#include <gtest/gtest.h>

#include "app/app.h"
#include "journal/form2.h"
#include "support/data_folder.h"
#include "support/recording_desktop.h"
#include "support/screen_places.h"

namespace ledgerdesk::testing {
namespace {

class JournalScreenPlaces : public ::testing::Test {
 protected:
  DataFolder data;
  RecordingDesktop desktop{data.Root()};
  App app{desktop};
};

TEST_F(JournalScreenPlaces, ThePlainInputRowStandsAtItsTwips) {
  form2& screen = app.screen<form2>();
  ASSERT_TRUE(screen.Area().has_value());
  EXPECT_EQ(*screen.Area(), (InnerArea{13020, 10485}));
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
      {screen.MSFlexGrid1, {120, 2520, 11535, 6375}},
  };
  for (const auto& [widget, place] : kInputRow) {
    EXPECT_EQ(PlaceIn(screen, widget), place) << widget.Name();
  }
}

TEST_F(JournalScreenPlaces, ThePlainScreenKeepsEveryWidgetInsideAndApart) {
  ExpectPlacesInsideAndApart(app.screen<form2>());
}

}  // namespace
}  // namespace ledgerdesk::testing
