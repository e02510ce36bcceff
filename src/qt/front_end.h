#pragma once

#include <map>
#include <memory>

#include "app/app.h"
#include "qt/screen_window.h"

namespace ledgerdesk::qt {

// Gives every screen of the App its window, as the screen is created.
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

  ScreenWindow::CloseBox closeBox_;
  std::map<const Form*, std::unique_ptr<ScreenWindow>> windows_;
};

}  // namespace ledgerdesk::qt
