#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/app.h"
#include "qt/screen_window.h"

namespace ledgerdesk::qt {

// Gives every screen of the App its window, as the screen is created, and
// places each window as it opens: where the window it replaces or opens over
// stands, the first one in the middle of the screen, and every one of them
// whole on the screen.
class FrontEnd {
 public:
  FrontEnd(App& app, ScreenWindow::CloseBox closeBox);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // The window of a screen, or nullptr before the screen exists.
  ScreenWindow* WindowOf(const Form& form) const;

 private:
  void Open(Form& form);
  void Showing(ScreenWindow& window);
  void Place(ScreenWindow& window) const;

  ScreenWindow::CloseBox closeBox_;
  std::map<const Form*, std::unique_ptr<ScreenWindow>> windows_;
  // The windows in the order they were last shown or brought to the front.
  std::vector<ScreenWindow*> shownOrder_;
};

}  // namespace ledgerdesk::qt
