#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ledgerdesk {

// Base of every control. A control tells its observers after each change, so
// that a view (the Qt front end) can mirror it; tests need no observer.
class Widget {
 public:
  using Observer = std::function<void()>;

  explicit Widget(std::string name) : name_(std::move(name)) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  // The control's own name in its screen ("Command1", "MSFlexGrid1").
  const std::string& Name() const { return name_; }

  bool Visible() const { return visible_; }
  void setVisible(bool visible);

  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // The background as 0xRRGGBB, or the view's own when none is set.
  std::optional<unsigned> BackColor() const { return backColor_; }
  void setBackColor(unsigned rgb);

  // The text's size in points, or the view's own size when none is set.
  std::optional<double> FontSize() const { return fontSize_; }
  void setFontSize(double points);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool italic);
  // The typeface as the screen names it ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"),
  // empty for the screen's own; the view picks its nearest face.
  const std::string& FontName() const { return fontName_; }
  void setFontName(std::string name);

  // The width in twips that the widget keeps whatever text it shows, or the
  // width the view gives it when none is set.
  std::optional<int> Width() const { return width_; }
  void setWidth(int twips);

  void Subscribe(Observer observer) { observers_.push_back(std::move(observer)); }

  // Asks the view to give this widget the input focus.
  void SetFocus() const;
  void SubscribeFocus(Observer observer) { focusObservers_.push_back(std::move(observer)); }

 protected:
  void Changed() const;

 private:
  std::string name_;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<unsigned> backColor_;
  std::optional<double> fontSize_;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  std::string fontName_;
  std::optional<int> width_;
  std::vector<Observer> observers_;
  std::vector<Observer> focusObservers_;
};

// Colours as 0xRRGGBB.
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kRed = 0xFF0000;

// The two typefaces the screens name: a Mincho (serif) and a Gothic (sans).
inline constexpr const char* kMincho = "ＭＳ Ｐ明朝";
inline constexpr const char* kGothic = "ＭＳ Ｐゴシック";

}  // namespace ledgerdesk
