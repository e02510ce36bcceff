#pragma once

// How a screen looks, written as data beside its class: a table of parts,
// one per widget the screen shows, each naming its widget by member pointer
// (a misspelt widget does not compile) with its words, the handler it runs,
// its face, colours and alignment, and its place in twips (a screen drawn as
// a picture) or its row (a page laid out in rows); and the window's inner
// area and colour and the TAB order. A screen makes its widgets with their
// names alone and dresses them from its look in one call where it is made
// (Screen::Dress), so the order of its members does not matter. A screen
// kind that both books share keeps a look per book; a widget that a book
// does not show has no part in that book's look.
//
//   const Look<Form32> look{
//       .parts = {{.widget = &Form32::Label1, .words = "画面元帳の使い方", .row = 0},
//                 {.widget = &Form32::Command1, .words = "閉じる",
//                  .handler = &Form32::Command1_Click, .row = 1}}};

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/app.h"
#include "common/errors.h"
#include "controls/controls.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/place.h"

namespace ledgerdesk {

// A screen that a look leads to, reached through the App (created on first
// use, as every screen is).
template <typename T>
Form& ScreenAt(App& app) {
  return app.screen<T>();
}

// One widget of screen S, named by its member.
template <typename S>
using WidgetMember = std::variant<Label S::*, TextBox S::*, ListBox S::*, CommandButton S::*,
                                  Grid S::*, RichTextBox S::*, Image S::*>;

template <typename S>
Widget& WidgetAt(S& screen, const WidgetMember<S>& member) {
  return std::visit([&screen](auto pointer) -> Widget& { return screen.*pointer; }, member);
}

// What a button's press or a list's click runs: one of screen S's handlers,
// or one that several widgets share, told which of them ran it (a month, a
// quarter).
template <typename S>
class Handler {
 public:
  // Written out rather than defaulted: GCC 12 stops with an internal error
  // on a look's parts whose handler has a defaulted constructor.
  constexpr Handler() noexcept {}
  constexpr Handler(void (S::*handler)()) noexcept : handler_(handler) {}
  constexpr Handler(void (S::*handler)(int), int which) noexcept
      : sharedHandler_(handler), which_(which) {}

  explicit operator bool() const { return handler_ != nullptr || sharedHandler_ != nullptr; }
  void operator()(S& screen) const {
    if (handler_ != nullptr) {
      (screen.*handler_)();
    } else {
      (screen.*sharedHandler_)(which_);
    }
  }

 private:
  void (S::*handler_)() = nullptr;
  void (S::*sharedHandler_)(int) = nullptr;
  int which_ = 0;
};

// A widget's typeface (kMincho, kGothic; none for the screen's own), size in
// points (none for the view's own), weight and slant.
struct Face {
  const char* name = nullptr;
  std::optional<double> size{};
  bool bold = false;
  bool italic = false;
};

// A grid's colours beyond its cells' (the part's back and fore colours):
// the fixed rows, the selection, the area beyond the last cell and the lines
// between the cells; and the leading columns that stay in sight while the
// others scroll. None for the view's own.
struct GridColours {
  std::optional<unsigned> fixed{};
  std::optional<unsigned> selected{};
  std::optional<unsigned> selectedText{};
  std::optional<unsigned> beyond{};
  std::optional<unsigned> lines{};
  std::optional<unsigned> fixedLines{};
  int frozenCols = 0;
};

// One widget as a look shows it. What is left unset keeps the widget's own.
template <typename S>
struct Part {
  WidgetMember<S> widget;
  // A label's or a button's caption, a box's or a page's first text, an
  // image's picture.
  std::string_view words{};
  // What a button's press or a list's click runs.
  Handler<S> handler{};
  Face face{};
  std::optional<unsigned> back{};
  // A label's text, a grid's cells' text.
  std::optional<unsigned> fore{};
  // A label's or a box's.
  std::optional<TextAlignment> alignment{};
  // A label whose caption wraps within its box, from its top line down.
  bool wrap = false;
  // A box's lines, whether the user may change its text, and the most
  // characters it holds (0 for no limit).
  TextBox::Lines lines = TextBox::Lines::Single;
  bool locked = false;
  int maxLength = 0;
  // A widget that is never shown (a hidden label that keeps a value).
  bool hidden = false;
  GridColours grid{};
  // Where it stands on a screen drawn as a picture, in twips.
  Place place{};
  // The row it stands in on a page laid out in rows, top to bottom from 0;
  // the parts of a row stand left to right in the look's order.
  int row = 0;
};

// How a screen looks. A screen drawn as a picture gives its window's inner
// area, and its parts stand at their places; a page that gives none is laid
// out in rows. Either way the window makes its widgets in the parts' order,
// which is the TAB order where the look gives none.
template <typename S>
struct Look {
  InnerArea area{};
  // The window's own colour; none for the desktop's default.
  std::optional<unsigned> backColor{};
  std::vector<Part<S>> parts{};
  std::vector<WidgetMember<S>> tabOrder{};
};

// The parts of `pieces` one after the other: what two books' looks share,
// written once, with what each adds.
template <typename S>
std::vector<Part<S>> Joined(std::initializer_list<std::vector<Part<S>>> pieces) {
  std::vector<Part<S>> joined;
  for (const std::vector<Part<S>>& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
  return joined;
}

// Parts that stand side by side, as a row of buttons: the first at
// `first`, each next `gap` twips right of the one before, all of its size.
template <typename S>
std::vector<Part<S>> SideBySide(Place first, int gap, std::vector<Part<S>> parts) {
  for (Part<S>& part : parts) {
    part.place = first;
    first.left += first.width + gap;
  }
  return parts;
}

// The widget of `part` on `screen`, dressed as the part says: a button or a
// list wired to its handler. A part that gives a widget what its kind does
// not have (a handler to a label, a row's wrap to a button) is a
// ProgrammingError, met as soon as the screen is made.
template <typename S>
Widget& DressWidget(S& screen, const Part<S>& part) {
  return std::visit(
      [&screen, &part](auto member) -> Widget& {
        auto& widget = screen.*member;
        using W = std::remove_reference_t<decltype(widget)>;
        constexpr bool isLabel = std::is_same_v<W, Label>;
        constexpr bool isBox = std::is_same_v<W, TextBox>;
        constexpr bool isGrid = std::is_same_v<W, Grid>;
        constexpr bool isButton = std::is_same_v<W, CommandButton>;
        constexpr bool isList = std::is_same_v<W, ListBox>;
        const bool misfit =
            (part.handler && !isButton && !isList) || (part.fore && !isLabel && !isGrid) ||
            (part.alignment && !isLabel && !isBox) || (part.wrap && !isLabel) ||
            ((part.lines != TextBox::Lines::Single || part.locked || part.maxLength != 0) && !isBox) ||
            (!part.words.empty() && (isGrid || isList)) ||
            (!isGrid && (part.grid.fixed || part.grid.selected || part.grid.selectedText ||
                         part.grid.beyond || part.grid.lines || part.grid.fixedLines ||
                         part.grid.frozenCols != 0));
        if (misfit) throw ProgrammingError(widget.Name() + ": the look gives it what it does not have");

        if (part.face.name != nullptr) widget.setFontName(part.face.name);
        if (part.face.size) widget.setFontSize(*part.face.size);
        if (part.face.bold) widget.setFontBold(true);
        if (part.face.italic) widget.setFontItalic(true);
        if (part.back) widget.setBackColor(*part.back);
        if (part.hidden) widget.setVisible(false);
        if constexpr (isLabel) {
          widget.setCaption(std::string(part.words));
          if (part.fore) widget.setForeColor(*part.fore);
          if (part.alignment) widget.setAlignment(*part.alignment);
          if (part.wrap) widget.setWordWrap(true);
        } else if constexpr (isBox) {
          widget.setLines(part.lines);
          widget.setMaxLength(part.maxLength);
          widget.setText(std::string(part.words));
          if (part.alignment) widget.setAlignment(*part.alignment);
          if (part.locked) widget.setLocked(true);
        } else if constexpr (isButton || isList) {
          if constexpr (isButton) widget.setCaption(std::string(part.words));
          if (part.handler) {
            widget.onClick([&screen, handler = part.handler] { handler(screen); });
          }
        } else if constexpr (isGrid) {
          const GridColours& colours = part.grid;
          if (part.fore) widget.setForeColor(*part.fore);
          if (colours.fixed) widget.setBackColorFixed(*colours.fixed);
          if (colours.selected) widget.setBackColorSel(*colours.selected);
          if (colours.selectedText) widget.setForeColorSel(*colours.selectedText);
          if (colours.beyond) widget.setBackColorBkg(*colours.beyond);
          if (colours.lines) widget.setGridColor(*colours.lines);
          if (colours.fixedLines) widget.setGridColorFixed(*colours.fixedLines);
          if (colours.frozenCols != 0) widget.setFrozenCols(colours.frozenCols);
        } else if constexpr (std::is_same_v<W, RichTextBox>) {
          widget.setText(std::string(part.words));
        } else {
          widget.setPicture(std::string(part.words));
        }
        return widget;
      },
      part.widget);
}

}  // namespace ledgerdesk
