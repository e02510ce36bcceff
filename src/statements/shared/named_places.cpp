/*
 * Resolves the widget names in a look to the screen's widgets by a linear search of the list, and
 * joins shared and per-book place tables in order.
 */
#include "statements/shared/named_places.h"

#include <algorithm>
#include <string>

#include "common/errors.h"

namespace ledgerdesk {
Widget& WidgetByName(std::span<Widget* const> widgets, std::string_view name) {
  // The first widget with a matching name wins; duplicate names in the list are not detected.
  const auto it = std::ranges::find_if(
      widgets, [name](const Widget* widget) { return widget->Name() == name; });
  if (it == widgets.end()) throw ProgrammingError("no widget named " + std::string(name));
  return **it;
}

std::vector<NamedPlace> Joined(std::initializer_list<std::vector<NamedPlace>> parts) {
  std::vector<NamedPlace> joined;
  for (const std::vector<NamedPlace>& part : parts) {
    joined.insert(joined.end(), part.begin(), part.end());
  }
  return joined;
}

std::vector<Form::Placed> PlacesByName(std::span<Widget* const> widgets,
                                       std::span<const NamedPlace> places) {
  std::vector<Form::Placed> placed;
  // The result keeps the order of `places`, not the order of `widgets`.
  for (const NamedPlace& entry : places) {
    placed.push_back({&WidgetByName(widgets, entry.widget), entry.place});
  }
  return placed;
}

}  // namespace ledgerdesk
