#pragma once

#include <QRect>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/app.h"
#include "qt/screen_window.h"

class QScreen;

namespace ledgerdesk::qt {

// Gives every screen of the App its window, as the screen is created, and
// places each window as it opens: where the window it replaces or opens over
// stands (where the window hidden last stood when none is left shown), the
// first one in the middle of the screen, and every one of them whole on the
// screen.
class FrontEnd {
 public:
  FrontEnd(App& app, ScreenWindow::CloseBox closeBox);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // The window of a screen, or nullptr before the screen exists.
  ScreenWindow* WindowOf(const Form& form) const;

 private:
  // Where a shown window stands, as the window manager framed it.
  struct Stand {
    QScreen* screen = nullptr;
    QRect frame;
    QRect client;
  };
  static Stand StandOf(const ScreenWindow& window);

  void Open(Form& form);
  void Showing(ScreenWindow& window);
  void Place(ScreenWindow& window) const;

  ScreenWindow::CloseBox closeBox_;
  std::map<const Form*, std::unique_ptr<ScreenWindow>> windows_;
  // The windows in the order they were last shown or brought to the front.
  std::vector<ScreenWindow*> shownOrder_;
  // Where the window hidden last stood: a hidden window forgets its frame.
  std::optional<Stand> lastHidden_;
};

}  // namespace ledgerdesk::qt
