#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ledgerdesk {

// A screen that a look leads to, reached through the App (created on first
// use, as every screen is).
template <typename T>
Form& ScreenAt(App& app) {
  return app.screen<T>();
}

// One widget of a screen laid out in rows, as a book's look names it: one of
// screen S's labels with its words, one of its buttons with its caption and
// the handler it runs, or one of its boxes.
template <typename S>
struct RowPart {
  Label S::*label = nullptr;
  CommandButton S::*button = nullptr;
  TextBox S::*box = nullptr;
  std::string_view words;
  void (S::*handler)() = nullptr;
};

template <typename S>
RowPart<S> Words(Label S::*label, std::string_view words) {
  return {label, nullptr, nullptr, words, nullptr};
}
template <typename S>
RowPart<S> Press(CommandButton S::*button, std::string_view caption, void (S::*handler)()) {
  return {nullptr, button, nullptr, caption, handler};
}
template <typename S>
RowPart<S> Box(TextBox S::*box) {
  return {nullptr, nullptr, box, {}, nullptr};
}

// A look's rows, top to bottom, each left to right.
template <typename S>
using LookRows = std::vector<std::vector<RowPart<S>>>;

// The screen's widgets in the look's rows: each label and button given its
// words, each button wired to its handler. The screen adds the rows.
template <typename S>
std::vector<Form::Row> ArrangedRows(S& screen, const LookRows<S>& rows) {
  std::vector<Form::Row> arranged;
  for (const auto& row : rows) {
    Form::Row& widgets = arranged.emplace_back();
    for (const RowPart<S>& part : row) {
      if (part.label != nullptr) {
        Label& label = screen.*part.label;
        label.setCaption(std::string(part.words));
        widgets.push_back(&label);
      } else if (part.button != nullptr) {
        CommandButton& button = screen.*part.button;
        button.setCaption(std::string(part.words));
        button.onClick([&screen, handler = part.handler] { (screen.*handler)(); });
        widgets.push_back(&button);
      } else {
        widgets.push_back(&(screen.*part.box));
      }
    }
  }
  return arranged;
}

}  // namespace ledgerdesk
