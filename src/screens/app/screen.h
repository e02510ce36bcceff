#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/look.h"
#include "books/book.h"
#include "common/answer.h"
#include "common/product_title.h"
#include "controls/form.h"

namespace ledgerdesk {

// How a screen opens from the one that leads to it: in its place, the caller
// being hidden, or on top of it, the caller staying shown underneath (the help
// pages and the edition screen's pages).
enum class Opening { InPlace, OnTop };

// A screen of the program: a Form that reaches the other screens, the printer
// and the Desktop through the App.
class Screen : public Form {
 public:
  // Every screen says where it is made which book it belongs to (none for
  // the screens that stand before any book is opened) and how it opens.
  Screen(App& app, std::string name, std::optional<Book> book, Opening opening = Opening::InPlace)
      : Form(std::move(name)), app_(app), ownBook_(book), opening_(opening) {}

  // The book whose menu the screen's close box brings back; none for the
  // edition screen and its pages.
  std::optional<Book> OwnBook() const { return ownBook_; }
  bool OpensOnTop() const { return opening_ == Opening::OnTop; }

  // Asked by the close box before the screen goes: whether it may go. A
  // screen whose way back to the menu stores what it holds stores it here as
  // well (or, where it cannot, asks whether to go without); false keeps the
  // screen shown. Most screens store nothing on the way.
  virtual bool ReadyToClose() { return true; }

 protected:
  // The navigation of every button that leads on: show the target, then hide
  // this screen.
  template <typename Target>
  Target& GoTo() {
    Target& target = app_.screen<Target>();
    GoTo(target);
    return target;
  }
  // The same for a target that a book's table names.
  void GoTo(Form& target) {
    target.Show();
    Hide();
  }

  // Dresses the screen's widgets from a look of screen S (this screen's own
  // kind) and draws them as it says: as a picture in its inner area, or in
  // its rows; the window's colour and the TAB order too. Called once, where
  // the screen is made. Parts out of their rows' order, or a widget that
  // two parts name, are a ProgrammingError.
  template <typename S>
  void Dress(const Look<S>& look);

  // Pages opened on top of this screen go with it: whenever it is hidden,
  // by a button or by its close box, so are they, and none is left over the
  // screen that takes its place. Called once, where the screen is made.
  template <typename... Pages>
  void TakeAlongWhenHidden() {
    Subscribe([this](Event event) {
      if (event != Event::Hidden) return;
      (
          [this] {
            if (Pages* page = app_.existing<Pages>()) page->Hide();
          }(),
          ...);
    });
  }

  // Shows what an operation answered (common/answer.h), if it tells
  // anything, in one message box (OK alone) under the product's title, and
  // answers whether it was done. The one way a screen shows an answer: the
  // operations below the screens catch what they meet and answer it in the
  // program's own words.
  template <typename T>
  bool Told(const Answer<T>& answer) {
    Tell(answer.Words());
    return answer.IsDone();
  }

  App& app_;

 private:
  // One message box of the words, none for "".
  void Tell(const std::string& words);

  std::optional<Book> ownBook_;
  Opening opening_;
};

// A screen of one book, given its book where it is made: what it reads and
// changes is that book's.
class BookScreen : public Screen {
 protected:
  BookScreen(App& app, std::string name, Book book, Opening opening = Opening::InPlace)
      : Screen(app, std::move(name), book, opening), book_(book) {}

  const Book book_;
};

template <typename S>
void Screen::Dress(const Look<S>& look) {
  S& screen = static_cast<S&>(*this);
  if (look.backColor) setBackColor(*look.backColor);
  std::vector<Placed> places;
  std::vector<Row> rows;
  std::vector<const Widget*> dressed;
  const bool picture = look.area != InnerArea{};
  for (const Part<S>& part : look.parts) {
    Widget& widget = DressWidget(screen, part);
    if (std::ranges::find(dressed, &widget) != dressed.end()) {
      throw ProgrammingError(widget.Name() + ": two parts of one look");
    }
    dressed.push_back(&widget);
    if (picture) {
      places.push_back({&widget, part.place});
      continue;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    if (part.row != last && part.row != last + 1) {
      throw ProgrammingError(widget.Name() + ": a part out of its rows' order");
    }
    if (part.row == last + 1) rows.emplace_back();
    rows.back().push_back(&widget);
  }
  if (picture) PlaceWidgets(look.area, std::move(places));
  for (Row& row : rows) AddRow(std::move(row));
  std::vector<Widget*> tabOrder;
  for (const WidgetMember<S>& member : look.tabOrder) tabOrder.push_back(&WidgetAt(screen, member));
  if (!tabOrder.empty()) SetTabOrder(std::move(tabOrder));
}

}  // namespace ledgerdesk
