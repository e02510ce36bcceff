#pragma once

// Questions about where a screen drawn as a picture puts its widgets, asked of
// the headless model: each fails the test with the widgets' names.

#include <initializer_list>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "app/app.h"
#include "controls/form.h"
#include "support/data_folder.h"
#include "support/test_desktop.h"

namespace ledgerdesk {

inline void PrintTo(const Place& place, std::ostream* out) {
  *out << "{" << place.left << ", " << place.top << ", " << place.width << ", " << place.height
       << "}";
}

}  // namespace ledgerdesk

namespace ledgerdesk::testing {

// A grid row as the screens draw it: 22 pixels at 96 dpi.
inline constexpr int kGridRowTwips = 330;
// The largest inner area a window may take on a 1366×768 screen with a
// 40-pixel panel, under a 30-pixel title bar: 1366×698 pixels.
inline constexpr InnerArea kSmallScreenArea{20490, 10470};

// The screens of a program over an empty data folder, headless.
class ScreenPlacesTest : public ::testing::Test {
 protected:
  DataFolder data;
  TestDesktop desktop{data.Root()};
  App app{desktop};
};

// The widget's place; fails the test when the screen gives it none.
Place PlaceIn(const Form& form, const Widget& widget);

// Widgets one under the other, top to bottom, at one left edge.
void ExpectColumn(const Form& form, std::initializer_list<const Widget*> widgets);
// Widgets side by side, left to right, at one top edge.
void ExpectRow(const Form& form, std::initializer_list<const Widget*> widgets);
// The first widget stands wholly left of the second.
void ExpectLeftOf(const Form& form, const Widget& left, const Widget& right);
// The first widget stands wholly above the second.
void ExpectAbove(const Form& form, const Widget& upper, const Widget& lower);

// Every place lies within the window's inner area, and no two widgets that
// are shown overlap by more than a pixel's width (15 twips at 96 dpi).
void ExpectPlacesInsideAndApart(const Form& form);

}  // namespace ledgerdesk::testing
