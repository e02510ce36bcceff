#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/place.h"
#include "controls/widget.h"

namespace ledgerdesk {

// A screen's window: its title, whether it is shown, and where its widgets
// stand. A screen is drawn either as a picture, each widget at its place in
// twips within the window's inner area, or in rows, top to bottom, those
// that share a row grouped together. Screens derive from it and keep their
// widgets as public members.
class Form {
 public:
  enum class Event { CaptionChanged, Shown, Hidden };
  using Observer = std::function<void(Event)>;
  using Row = std::vector<Widget*>;

  // The title bar shows the screen's own name until the screen changes it.
  explicit Form(std::string name) : name_(name), caption_(std::move(name)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);

  bool Visible() const { return visible_; }
  // Shows the screen and brings it to the front (also when already shown).
  void Show();
  void Hide();

  const std::vector<Row>& Layout() const { return layout_; }

  // A screen drawn as a picture: each widget with its place, in the order
  // the screen lists them; empty for a screen laid out in rows.
  struct Placed {
    Widget* widget;
    Place place;
  };
  const std::vector<Placed>& Places() const { return places_; }
  // The inner area of a screen drawn as a picture.
  std::optional<InnerArea> Area() const { return area_; }
  // The place of one of the picture's widgets, or none.
  std::optional<Place> PlaceOf(const Widget& widget) const;

  // The window's own colour (0xRRGGBB), set once where the screen is made;
  // none for the desktop's default.
  std::optional<unsigned> BackColor() const { return backColor_; }
  void setBackColor(unsigned rgb) { backColor_ = rgb; }

  // Every widget of the screen: a picture's in the order it lists them, or
  // the rows' top to bottom and left to right.
  std::vector<Widget*> Widgets() const;

  // The order in which TAB moves the focus; empty when the view decides.
  const std::vector<Widget*>& TabOrder() const { return tabOrder_; }

  void Subscribe(Observer observer) { observers_.push_back(std::move(observer)); }

 protected:
  // Appends one row of widgets, left to right.
  void AddRow(std::initializer_list<Widget*> widgets) { layout_.emplace_back(widgets); }
  void AddRow(Row widgets) { layout_.push_back(std::move(widgets)); }

  // Draws the screen as a picture: the window's inner area and every
  // widget's place in it. Called once, where the screen is made, in place of
  // rows.
  void PlaceWidgets(InnerArea area, std::vector<Placed> places);

  void SetTabOrder(std::vector<Widget*> widgets) { tabOrder_ = std::move(widgets); }

 private:
  void Notify(Event event) const;

  std::string name_;
  std::string caption_;
  bool visible_ = false;
  std::optional<unsigned> backColor_;
  std::vector<Row> layout_;
  std::optional<InnerArea> area_;
  std::vector<Placed> places_;
  std::vector<Widget*> tabOrder_;
  std::vector<Observer> observers_;
};

}  // namespace ledgerdesk
