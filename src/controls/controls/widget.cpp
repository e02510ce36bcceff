/*
 * Each setter compares with the stored value and tells the change observers, in subscription
 * order, only when it differs, so setting a property to what it already holds is silent. Focus
 * requests go to a separate observer list and change no state, so each request is heard, repeated
 * ones too.
 */
#include "controls/widget.h"

#include <utility>

namespace ledgerdesk {

void Widget::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

void Widget::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Widget::setBackColor(unsigned rgb) {
  if (backColor_ == rgb) return;
  backColor_ = rgb;
  Changed();
}

void Widget::setFontSize(double points) {
  if (fontSize_ == points) return;
  fontSize_ = points;
  Changed();
}

void Widget::setFontBold(bool bold) {
  if (fontBold_ == bold) return;
  fontBold_ = bold;
  Changed();
}

void Widget::setFontItalic(bool italic) {
  if (fontItalic_ == italic) return;
  fontItalic_ = italic;
  Changed();
}

void Widget::setFontName(std::string name) {
  if (fontName_ == name) return;
  fontName_ = std::move(name);
  Changed();
}

void Widget::setWidth(int twips) {
  if (width_ == twips) return;
  width_ = twips;
  Changed();
}

void Widget::SetFocus() const {
  for (const auto& observer : focusObservers_) observer();
}

void Widget::Changed() const {
  for (const auto& observer : observers_) observer();
}

}  // namespace ledgerdesk
