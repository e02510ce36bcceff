#pragma once

#include <optional>

#include "platform/controls.h"
#include "platform/place.h"

namespace ledgerdesk {

// One widget as a book draws it on a screen both books share: its place in
// twips, its caption and its face and colours. What is left unset keeps the
// view's own.
struct WidgetLook {
  Place place{};
  const char* caption = "";
  const char* fontName = nullptr;
  std::optional<double> fontSize{};
  bool bold = false;
  bool italic = false;
  std::optional<unsigned> backColor{};
  // Labels only.
  std::optional<unsigned> foreColor{};
  std::optional<TextAlignment> alignment{};
};

// A widget in `face`, at `place` with `caption`: the buttons of a column that
// share one face.
WidgetLook LookAt(Place place, const char* caption, WidgetLook face);

// The face and colours of `look` on the widget; the place and the caption
// are the screen's to use.
void ApplyLook(Widget& widget, const WidgetLook& look);
void ApplyLook(Label& label, const WidgetLook& look);

}  // namespace ledgerdesk
