#pragma once

#include <QMargins>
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
// stands (where the window hidden last stood when none is left shown; where
// the closed window stood when a close box opens it), the first one in the
// middle of the screen, and every one of them whole, frame and title bar
// included, inside the work area the window manager leaves beside its
// panels.
//
// Windows are placed by their inner area, which the window system reports
// as soon as it moves a window, never by the frame round it, which a busy
// window manager may put round a window some time later: every window of the
// program wears the same frame, so one standing where the other's inner area
// stood also has its frame where the other's frame stood. The frame's extent
// is needed only to keep a window inside the work area; it is learnt from
// the first window the window manager has framed.
class FrontEnd {
 public:
  FrontEnd(App& app, ScreenWindow::CloseBox closeBox);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // The window of a screen, or nullptr before the screen exists.
  ScreenWindow* WindowOf(const Form& form) const;

 private:
  // Where a shown window stands: its screen and its inner area.
  struct Stand {
    QScreen* screen = nullptr;
    QRect client;
  };
  Stand StandOf(const ScreenWindow& window);

  void Open(Form& form);
  void CloseBoxPressed(Form& form);
  void Showing(ScreenWindow& window);
  void Place(ScreenWindow& window);

  ScreenWindow::CloseBox closeBox_;
  std::map<const Form*, std::unique_ptr<ScreenWindow>> windows_;
  // The windows in the order they were last shown or brought to the front.
  std::vector<ScreenWindow*> shownOrder_;
  // Where the window hidden last stood.
  std::optional<Stand> lastHidden_;
  // Where the window stands whose close box is being answered.
  std::optional<Stand> closing_;
  // The window manager's frame round a window, once a window has one.
  QMargins frame_;
};

}  // namespace ledgerdesk::qt
