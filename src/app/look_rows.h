#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/look.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/place.h"

namespace ledgerdesk {

// One widget of a screen as a book's look names it: one of screen S's labels
// with its words, one of its buttons with its caption and the handler it
// runs, one of its boxes with its first text, one of its lists or its grid.
template <typename S>
struct RowPart {
  Label S::*label = nullptr;
  CommandButton S::*button = nullptr;
  TextBox S::*box = nullptr;
  ListBox S::*list = nullptr;
  Grid S::*grid = nullptr;
  std::string_view words;
  void (S::*handler)() = nullptr;
};

// The parts a look is written in, apart so that their short names stand
// only where a look is.
namespace look_parts {

template <typename S>
RowPart<S> Words(Label S::*label, std::string_view words) {
  return {label, nullptr, nullptr, nullptr, nullptr, words, nullptr};
}
template <typename S>
RowPart<S> Press(CommandButton S::*button, std::string_view caption, void (S::*handler)()) {
  return {nullptr, button, nullptr, nullptr, nullptr, caption, handler};
}
template <typename S>
RowPart<S> Box(TextBox S::*box, std::string_view text = {}) {
  return {nullptr, nullptr, box, nullptr, nullptr, text, nullptr};
}
template <typename S>
RowPart<S> List(ListBox S::*list) {
  return {nullptr, nullptr, nullptr, list, nullptr, {}, nullptr};
}
template <typename S>
RowPart<S> GridPart(Grid S::*grid) {
  return {nullptr, nullptr, nullptr, nullptr, grid, {}, nullptr};
}

}  // namespace look_parts

// The screen's widget that a part names, given its words; a button is wired
// to its handler.
template <typename S>
Widget& Arranged(S& screen, const RowPart<S>& part) {
  if (part.label != nullptr) {
    Label& label = screen.*part.label;
    label.setCaption(std::string(part.words));
    return label;
  }
  if (part.button != nullptr) {
    CommandButton& button = screen.*part.button;
    button.setCaption(std::string(part.words));
    button.onClick([&screen, handler = part.handler] { (screen.*handler)(); });
    return button;
  }
  if (part.box != nullptr) {
    TextBox& box = screen.*part.box;
    if (!part.words.empty()) box.setText(std::string(part.words));
    return box;
  }
  if (part.list != nullptr) return screen.*part.list;
  return screen.*part.grid;
}

// A look's rows, top to bottom, each left to right.
template <typename S>
using LookRows = std::vector<std::vector<RowPart<S>>>;

// The screen's widgets in the look's rows. The screen adds the rows.
template <typename S>
std::vector<Form::Row> ArrangedRows(S& screen, const LookRows<S>& rows) {
  std::vector<Form::Row> arranged;
  for (const auto& row : rows) {
    Form::Row& widgets = arranged.emplace_back();
    for (const RowPart<S>& part : row) widgets.push_back(&Arranged(screen, part));
  }
  return arranged;
}

// A look drawn as a picture: each part with its place in twips.
template <typename S>
struct PlacedPart {
  RowPart<S> part;
  Place place;
};
template <typename S>
using LookPlaces = std::vector<PlacedPart<S>>;

// The screen's widgets at the look's places. The screen places them.
template <typename S>
std::vector<Form::Placed> ArrangedPlaces(S& screen, const LookPlaces<S>& places) {
  std::vector<Form::Placed> arranged;
  for (const PlacedPart<S>& placed : places) {
    arranged.push_back({&Arranged(screen, placed.part), placed.place});
  }
  return arranged;
}

}  // namespace ledgerdesk
