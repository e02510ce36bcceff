#pragma once

#include <string>

#include "controls/desktop.h"
#include "platform/print_document.h"

namespace ledgerdesk {

// The system printer as the screens use it: a current position in twips,
// texts printed there, and the document sent when it is ended. A line that
// would pass the bottom of the page starts a new page. Nothing reaches the
// Desktop before EndDoc; KillDoc throws away what was placed.
class Printer {
 public:
  // The page and the font, in twips. The reports are laid out on pages of
  // at most 11 inches; a shorter printable area ends each page sooner.
  static constexpr int kPageHeight = 15840;   // 11 inches
  static constexpr int kLineHeight = 240;     // a 12-point line
  static constexpr int kContinuedPageTop = 1500;  // where rows go on on a new page

  explicit Printer(Desktop& desktop) : desktop_(desktop) {}

  void setCurrentX(int twips) { x_ = twips; }
  void setCurrentY(int twips) { y_ = twips; }

  // Prints at the current position and moves X past the text.
  void Print(std::string text);
  // Prints, then moves to the left edge of the next line.
  void PrintLine(std::string text);

  // Lays the document out for the printable area of the chosen paper: a
  // page ends at the area's bottom, and a document whose texts reach
  // `rightEdge` twips, past the area's right edge, is drawn smaller so that
  // every text prints whole (the bottom moves down in the same measure).
  void FitTo(const PageArea& area, int rightEdge);

  void NewPage();
  // Sends the document to the Desktop's printer and starts an empty one.
  void EndDoc();
  // Discards the document without printing.
  void KillDoc();

  // Whether anything has been placed since the last EndDoc or KillDoc.
  bool HasPendingDocument() const { return !document_.pages.empty(); }

 private:
  PrintedPage& CurrentPage();
  void Place(std::string text);

  Desktop& desktop_;
  PrintDocument document_;
  int x_ = 0;
  int y_ = 0;
  double scale_ = 1.0;
  int pageBottom_ = kPageHeight;
};

// Width of a text in twips at the printer's font: a half-width character is
// half a line height wide, a full-width one a whole.
int TextWidthTwips(const std::string& text);

}  // namespace ledgerdesk
