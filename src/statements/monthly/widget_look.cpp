/*
 * Copies a shared face into each widget's look and applies a look's set fields to a widget,
 * leaving any unset field as the widget already has it.
 */
#include "statements/monthly/widget_look.h"

namespace ledgerdesk {

WidgetLook LookAt(Place place, const char* caption, WidgetLook face) {
  face.place = place;
  face.caption = caption;
  return face;
}

void ApplyLook(Widget& widget, const WidgetLook& look) {
  if (look.fontName) widget.setFontName(look.fontName);
  if (look.fontSize) widget.setFontSize(*look.fontSize);
  // Bold and italic are only ever switched on; a false field leaves the widget's own setting.
  if (look.bold) widget.setFontBold(true);
  if (look.italic) widget.setFontItalic(true);
  if (look.backColor) widget.setBackColor(*look.backColor);
}

void ApplyLook(Label& label, const WidgetLook& look) {
  ApplyLook(static_cast<Widget&>(label), look);
  if (look.foreColor) label.setForeColor(*look.foreColor);
  if (look.alignment) label.setAlignment(*look.alignment);
}

}  // namespace ledgerdesk
