/*
 * Provides layout assertions over a form's recorded widget places. PlaceIn records a failure for
 * an unplaced widget but returns a default Place, so the checks that follow still run.
 * ExpectColumn and ExpectRow walk the widgets pairwise: each pair must share a left or top edge,
 * and must stand in order through ExpectAbove or ExpectLeftOf. Every ordering and overlap check
 * allows one pixel (15 twips) of shared edge. ExpectPlacesInsideAndApart checks every placed
 * widget against the window bounds, and every pair of visible widgets for overlap.
 */
#include "support/screen_places.h"

#include <algorithm>

namespace ledgerdesk::testing {
namespace {

// Neighbours drawn edge to edge may share the pixel between them.
constexpr int kOnePixel = 15;

// Gives the length the two spans share; it is zero or negative when they are apart. For example,
// [0,100] and [85,200] give 100−85=15, which is not more than kOnePixel.
int Overlap(int firstStart, int firstEnd, int secondStart, int secondEnd) {
  return std::min(firstEnd, secondEnd) - std::max(firstStart, secondStart);
}

}  // namespace

Place PlaceIn(const Form& form, const Widget& widget) {
  const std::optional<Place> place = form.PlaceOf(widget);
  EXPECT_TRUE(place.has_value()) << form.Name() << "." << widget.Name() << " has no place";
  return place.value_or(Place{});
}

void ExpectColumn(const Form& form, std::initializer_list<const Widget*> widgets) {
  const Widget* previous = nullptr;
  for (const Widget* widget : widgets) {
    // The first widget has no predecessor to compare with.
    if (previous != nullptr) {
      EXPECT_EQ(PlaceIn(form, *widget).left, PlaceIn(form, *previous).left)
          << form.Name() << "." << widget->Name() << " is not in the column of "
          << previous->Name();
      ExpectAbove(form, *previous, *widget);
    }
    previous = widget;
  }
}

void ExpectRow(const Form& form, std::initializer_list<const Widget*> widgets) {
  const Widget* previous = nullptr;
  for (const Widget* widget : widgets) {
    if (previous != nullptr) {
      EXPECT_EQ(PlaceIn(form, *widget).top, PlaceIn(form, *previous).top)
          << form.Name() << "." << widget->Name() << " is not in the row of " << previous->Name();
      ExpectLeftOf(form, *previous, *widget);
    }
    previous = widget;
  }
}

void ExpectLeftOf(const Form& form, const Widget& left, const Widget& right) {
  // For example, a left widget whose Right is 1015 still passes against a right widget whose left
  // is 1000.
  EXPECT_LE(PlaceIn(form, left).Right(), PlaceIn(form, right).left + kOnePixel)
      << form.Name() << "." << left.Name() << " is not left of " << right.Name();
}

void ExpectAbove(const Form& form, const Widget& upper, const Widget& lower) {
  EXPECT_LE(PlaceIn(form, upper).Bottom(), PlaceIn(form, lower).top + kOnePixel)
      << form.Name() << "." << upper.Name() << " is not above " << lower.Name();
}

void ExpectPlacesInsideAndApart(const Form& form) {
  // ASSERT leaves the function, since no bounds can be checked without the area.
  ASSERT_TRUE(form.Area().has_value()) << form.Name() << " is not drawn as a picture";
  const InnerArea area = *form.Area();
  const auto& places = form.Places();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Form::Placed& one = places[i];
    EXPECT_TRUE(one.place.left >= 0 && one.place.top >= 0 && one.place.Right() <= area.width &&
                one.place.Bottom() <= area.height && one.place.width > 0 && one.place.height > 0)
        << form.Name() << "." << one.widget->Name() << " lies outside the window";
    // Hidden widgets are still checked against the bounds, but never for overlap.
    if (!one.widget->Visible()) continue;
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      const Form::Placed& other = places[j];
      if (!other.widget->Visible()) continue;
      // Widgets count as overlapping only if they share more than a pixel on both axes, so sharing
      // an edge on one axis is allowed.
      const bool overlap =
          Overlap(one.place.left, one.place.Right(), other.place.left, other.place.Right()) >
              kOnePixel &&
          Overlap(one.place.top, one.place.Bottom(), other.place.top, other.place.Bottom()) >
              kOnePixel;
      EXPECT_FALSE(overlap) << form.Name() << "." << one.widget->Name() << " overlaps "
                            << other.widget->Name();
    }
  }
}

}  // namespace ledgerdesk::testing
