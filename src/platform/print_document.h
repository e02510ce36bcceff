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
};

// A finished document, as it goes to the printer.
struct PrintDocument {
  std::vector<PrintedPage> pages;
};

}  // namespace ledgerdesk
