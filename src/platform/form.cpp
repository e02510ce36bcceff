/*
 * Keeps a form's caption, visibility and widget layout, and tells its observers, in the order they
 * were added, of caption and visibility changes. Widgets arrive either placed in an inner area or
 * as rows of captioned widgets, and Widgets lists the placed ones first, then each row's with a
 * widget's caption just before it.
 */
#include "platform/form.h"

#include <utility>

namespace ledgerdesk {

void Form::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify(Event::CaptionChanged);
}

void Form::Show() {
  visible_ = true;
  // Unlike Hide, this notifies even when the form is already visible.
  Notify(Event::Shown);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Notify(Event::Hidden);
}

void Form::AddCaptionedRow(std::initializer_list<Captioned> widgets) {
  Row row;
  for (const Captioned& entry : widgets) {
    row.push_back(entry.widget);
    // A null caption leaves any caption already recorded for the widget in place.
    if (entry.caption != nullptr) captions_[entry.widget] = entry.caption;
  }
  layout_.push_back(std::move(row));
}

void Form::PlaceWidgets(InnerArea area, std::vector<Placed> places) {
  area_ = area;
  places_ = std::move(places);
}

std::optional<Place> Form::PlaceOf(const Widget& widget) const {
  for (const Placed& placed : places_) {
    // Matched by address, not by name.
    if (placed.widget == &widget) return placed.place;
  }
  return std::nullopt;
}

std::vector<Widget*> Form::Widgets() const {
  std::vector<Widget*> widgets;
  for (const Placed& placed : places_) widgets.push_back(placed.widget);
  for (const Row& row : layout_) {
    for (Widget* widget : row) {
      if (Widget* caption = CaptionAbove(*widget)) widgets.push_back(caption);
      widgets.push_back(widget);
    }
  }
  return widgets;
}

Widget* Form::CaptionAbove(const Widget& widget) const {
  const auto it = captions_.find(&widget);
  return it == captions_.end() ? nullptr : it->second;
}

void Form::Notify(Event event) const {
  for (const auto& observer : observers_) observer(event);
}

}  // namespace ledgerdesk
