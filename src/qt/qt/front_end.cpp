#include "qt/front_end.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ledgerdesk::qt {

FrontEnd::FrontEnd(App& app, ScreenWindow::CloseBox closeBox) : closeBox_(std::move(closeBox)) {
  for (Form* form : app.Screens()) Open(*form);
  app.OnScreenCreated([this](Form& form) { Open(form); });
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::Open(Form& form) {
  // Told before the window hides, while it still stands where it was left.
  form.Subscribe([this, &form](Form::Event event) {
    const ScreenWindow* window = WindowOf(form);
    if (event == Form::Event::Hidden && window != nullptr && window->isVisible()) {
      lastHidden_ = StandOf(*window);
    }
  });
  windows_.emplace(&form, std::make_unique<ScreenWindow>(
                              form, [this](Form& closed) { CloseBoxPressed(closed); },
                              [this](ScreenWindow& window) { Showing(window); }));
}

void FrontEnd::CloseBoxPressed(Form& form) {
  // The close box hides its screen before it shows the one that follows, and
  // other windows may still stand shown beneath it (a set-up screen under
  // the account tables and the menu): what it opens stands where the closed
  // window stood, not on the one shown before it.
  closing_ = StandOf(*WindowOf(form));
  struct Answered {
    std::optional<Stand>& closing;
    ~Answered() { closing.reset(); }
  } answered{closing_};
  closeBox_(form);
}

ScreenWindow* FrontEnd::WindowOf(const Form& form) const {
  const auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void FrontEnd::Showing(ScreenWindow& window) {
  if (!window.isVisible()) Place(window);
  std::erase(shownOrder_, &window);
  shownOrder_.push_back(&window);
}

FrontEnd::Stand FrontEnd::StandOf(const ScreenWindow& window) {
  // The window system tells the frame's extent afresh after every change of
  // the window; a window not framed yet tells none.
  if (const QWindow* handle = window.windowHandle()) {
    if (const QMargins margins = handle->frameMargins(); !margins.isNull()) frame_ = margins;
  }
  return {window.screen(), window.geometry()};
}

void FrontEnd::Place(ScreenWindow& window) {
  // A screen is shown before the one it replaces is hidden, so the window
  // shown last that is still shown is the one this window takes the place of
  // (or opens over). A close box hides its screen first: what it opens
  // stands where the closed window stood.
  std::optional<Stand> before = closing_;
  if (!before) {
    before = lastHidden_;
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
      if (*it != &window && (*it)->isVisible()) {
        before = StandOf(**it);
        break;
      }
    }
  }
  const QScreen* screen = before ? before->screen : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QSize frame(frame_.left() + frame_.right(), frame_.top() + frame_.bottom());
  const QSize size = window.size().boundedTo(available.size() - frame);
  const QSize outer = size + frame;
  // Where the frame's top left corner goes, kept inside the work area.
  QPoint corner = before ? before->client.topLeft() - QPoint(frame_.left(), frame_.top())
                         : available.center() - QPoint(outer.width() / 2, outer.height() / 2);
  corner.setX(std::clamp(corner.x(), available.left(),
                         std::max(available.left(), available.right() + 1 - outer.width())));
  corner.setY(std::clamp(corner.y(), available.top(),
                         std::max(available.top(), available.bottom() + 1 - outer.height())));
  // Placed afresh, as when first shown, by its inner area: the window
  // system puts the inner area there whenever the frame comes round it.
  if (QWindow* handle = window.windowHandle()) handle->destroy();
  window.setGeometry(QRect(corner + QPoint(frame_.left(), frame_.top()), size));
}

}  // namespace ledgerdesk::qt
