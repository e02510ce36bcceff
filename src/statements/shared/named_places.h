#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/place.h"
#include "platform/widget.h"

namespace ledgerdesk {

// One widget's place in a book's look of a screen, the widget named as the
// screen names it ("Command5"), so that each book's look is a table of data.
struct NamedPlace {
  std::string_view widget;
  Place place;
};

// The screen's widgets, each found by its name among `widgets`, at their
// places in the order the look lists them. A name that none of them has is a
// ProgrammingError, met as soon as the screen is made.
std::vector<Form::Placed> PlacesByName(std::span<Widget* const> widgets,
                                       std::span<const NamedPlace> places);

// The places of `parts` one after the other: what two books' looks share,
// written once, with what each adds.
std::vector<NamedPlace> Joined(std::initializer_list<std::vector<NamedPlace>> parts);

// The widget of that name among `widgets`; a ProgrammingError as above.
Widget& WidgetByName(std::span<Widget* const> widgets, std::string_view name);

}  // namespace ledgerdesk
