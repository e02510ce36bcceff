/*
 * Builds a print document from texts placed at the current position and hands it to the Desktop
 * only in EndDoc. Place starts a new page when a line would cross pageBottom_, keeping the X it
 * was at; FitTo shrinks the scale for a wide report and lengthens the page to match. KillDoc
 * resets every field, so the next document starts empty with scale 1.
 */
#include "controls/printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text_width.h"

namespace ledgerdesk {

int TextWidthTwips(const std::string& text) {
  // A text of 5 display columns is 5 × 120 = 600 twips.
  return DisplayColumns(text) * (Printer::kLineHeight / 2);
}

PrintedPage& Printer::CurrentPage() {
  if (document_.pages.empty()) document_.pages.emplace_back();
  return document_.pages.back();
}

void Printer::Place(std::string text) {
  if (y_ + kLineHeight > pageBottom_) {
    const int x = x_;
    NewPage();
    x_ = x;
  }
  const int width = TextWidthTwips(text);
  CurrentPage().texts.push_back(PlacedText{x_, y_, std::move(text)});
  x_ += width;
}

void Printer::Print(std::string text) { Place(std::move(text)); }

void Printer::PrintLine(std::string text) {
  Place(std::move(text));
  x_ = 0;
  y_ += kLineHeight;
}

void Printer::FitTo(const PageArea& area, int rightEdge) {
  // A printer that tells no area keeps the page the reports are laid out on.
  if (area.width <= 0 || area.height <= 0) return;
  // Area width 10000 and right edge 12500 give scale 0.8; an area 12000 high then gives bottom
  // 15000, still under kPageHeight.
  scale_ = rightEdge > area.width ? static_cast<double>(area.width) / rightEdge : 1.0;
  const double bottom = std::floor(area.height / scale_);
  pageBottom_ = static_cast<int>(std::min<double>(kPageHeight, bottom));
}

void Printer::NewPage() {
  CurrentPage();
  document_.pages.emplace_back();
  x_ = 0;
  y_ = kContinuedPageTop;
}

void Printer::EndDoc() {
  PrintDocument finished = std::move(document_);
  for (PrintedPage& page : finished.pages) page.scale = scale_;
  KillDoc();
  if (!finished.pages.empty()) desktop_.Print(finished);
}

void Printer::KillDoc() {
  document_ = {};
  x_ = y_ = 0;
  scale_ = 1.0;
  pageBottom_ = kPageHeight;
}

}  // namespace ledgerdesk
