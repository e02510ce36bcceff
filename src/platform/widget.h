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
  std::vector<Observer> observers_;
  std::vector<Observer> focusObservers_;
};

// Colours as 0xRRGGBB.
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kRed = 0xFF0000;

}  // namespace ledgerdesk
