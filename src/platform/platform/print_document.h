#pragma once

#include <string>
#include <vector>

namespace ledgerdesk {

// One text placed on a page, its top left corner at (x, y) in twips
// (1/1440 inch) from the top left of the printable area.
struct PlacedText {
  int x;
  int y;
  std::string text;
  friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

struct PrintedPage {
  std::vector<PlacedText> texts;
  // The page is drawn at this fraction of its size, so that a report wider
  // than the paper's printable area prints every field whole.
  double scale = 1.0;
};

// The printable area of the paper in the printer, in twips: how wide a line
// may run and how far down lines may go.
struct PageArea {
  int width;
  int height;
  friend bool operator==(const PageArea&, const PageArea&) = default;
};

// A4 portrait less 3.5 mm all round, as a PDF printer leaves it: what a
// desktop without a real printer answers.
inline constexpr PageArea kA4PortraitArea{11505, 16430};

// A finished document, as it goes to the printer.
struct PrintDocument {
  std::vector<PrintedPage> pages;
};

}  // namespace ledgerdesk
