// A book's look of a screen names its widgets; the places land on the
// widgets of those names, in the look's order.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "platform/controls.h"
#include "statements/shared/named_places.h"

namespace ledgerdesk {
namespace {

class NamedPlaces : public ::testing::Test {
 protected:
  Label label{"Label1", "見出し"};
  CommandButton ok{"Command1", "ＯＫ"};
  CommandButton support{"Command5", "サポート"};
  // Declared after the three widgets it points to, so they exist before the array takes their
  // addresses.
  const std::array<Widget*, 3> widgets = {&label, &ok, &support};
};

// The look names Command1 first and leaves out Command5. The result follows the look's order, not
// the array's, and a widget the look does not name gets no place.
TEST_F(NamedPlaces, EachPlaceGoesToTheWidgetOfItsNameInTheLooksOrder) {
  const std::vector<NamedPlace> look = {{"Command1", {120, 540, 1215, 495}},
                                        {"Label1", {120, 120, 1800, 300}}};
  const std::vector<Form::Placed> placed = PlacesByName(widgets, look);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].widget, &ok);
  EXPECT_EQ(placed[0].place, (Place{120, 540, 1215, 495}));
  EXPECT_EQ(placed[1].widget, &label);
  EXPECT_EQ(placed[1].place, (Place{120, 120, 1800, 300}));
}

// A name that matches no widget, whether in a look or asked for alone, throws ProgrammingError; a
// present name returns that very widget.
TEST_F(NamedPlaces, AMisspeltNameIsAFaultOfTheProgram) {
  const std::vector<NamedPlace> look = {{"Comand1", {120, 540, 1215, 495}}};
  EXPECT_THROW(PlacesByName(widgets, look), ProgrammingError);
  EXPECT_THROW(WidgetByName(widgets, "Label2"), ProgrammingError);
  EXPECT_EQ(&WidgetByName(widgets, "Command5"), &support);
}

}  // namespace
}  // namespace ledgerdesk
