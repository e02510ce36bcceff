/*
 * Keeps a screen's caption, visibility and picture placement, and tells subscribed observers of
 * caption, show and hide events in the order they subscribed. Show notifies even when the screen
 * is already visible; setCaption and Hide notify only on a real change.
 */
#include "controls/form.h"

#include <utility>

namespace ledgerdesk {

void Form::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify(Event::CaptionChanged);
}

void Form::Show() {
  visible_ = true;
  Notify(Event::Shown);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Notify(Event::Hidden);
}

void Form::PlaceWidgets(InnerArea area, std::vector<Placed> places) {
  area_ = area;
  places_ = std::move(places);
}

std::optional<Place> Form::PlaceOf(const Widget& widget) const {
  for (const Placed& placed : places_) {
    // Matched by address, not by name, so two widgets with equal names stay apart.
    if (placed.widget == &widget) return placed.place;
  }
  return std::nullopt;
}

std::vector<Widget*> Form::Widgets() const {
  std::vector<Widget*> widgets;
  for (const Placed& placed : places_) widgets.push_back(placed.widget);
  for (const Row& row : layout_) widgets.insert(widgets.end(), row.begin(), row.end());
  return widgets;
}

void Form::Notify(Event event) const {
  for (const auto& observer : observers_) observer(event);
}

}  // namespace ledgerdesk
