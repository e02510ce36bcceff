/*
 * Lays printed texts out on pages in twips, moving the current position right by each text's
 * width. It hands the finished document to the desktop on EndDoc, or drops it on KillDoc.
 */
#include "platform/printer.h"

#include "platform/text_width.h"

namespace ledgerdesk {

int TextWidthTwips(const std::string& text) {
  // Half a line height per display column, so a full-width character, at two columns, is as wide
  // as a line is high.
  return DisplayColumns(text) * (Printer::kLineHeight / 2);
}

PrintedPage& Printer::CurrentPage() {
  if (document_.pages.empty()) document_.pages.emplace_back();
  return document_.pages.back();
}

void Printer::Place(const std::string& text) {
  if (y_ + kLineHeight > kPageHeight) {
    const int x = x_;
    NewPage();
    x_ = x;
  }
  CurrentPage().texts.push_back(PlacedText{x_, y_, text});
  x_ += TextWidthTwips(text);
}

void Printer::Print(const std::string& text) { Place(text); }

void Printer::PrintLine(const std::string& text) {
  Place(text);
  x_ = 0;
  y_ += kLineHeight;
}

void Printer::NewPage() {
  CurrentPage();
  document_.pages.emplace_back();
  x_ = 0;
  y_ = kContinuedPageTop;
}

void Printer::EndDoc() {
  PrintDocument finished = std::move(document_);
  document_ = {};
  x_ = y_ = 0;
  if (!finished.pages.empty()) desktop_.Print(finished);
}

void Printer::KillDoc() {
  document_ = {};
  x_ = y_ = 0;
}

}  // namespace ledgerdesk
