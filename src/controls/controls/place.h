#pragma once

namespace ledgerdesk {

// Where a widget stands on its screen, in twips (1/1440 inch) from the top
// left corner of the window's inner area.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Place&) const = default;
};

// The size of a window's inner area, in twips.
struct InnerArea {
  int width = 0;
  int height = 0;

  bool operator==(const InnerArea&) const = default;
};

}  // namespace ledgerdesk
