#include "qt/front_end.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ledgerdesk::qt {

FrontEnd::FrontEnd(App& app, ScreenWindow::CloseBox closeBox) : closeBox_(std::move(closeBox)) {
  for (Form* form : app.Screens()) Open(*form);
  app.OnScreenCreated([this](Form& form) { Open(form); });
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::Open(Form& form) {
  windows_.emplace(&form, std::make_unique<ScreenWindow>(
                              form, closeBox_, [this](ScreenWindow& window) { Showing(window); }));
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

void FrontEnd::Place(ScreenWindow& window) const {
  // A screen is shown before the one it replaces is hidden, so the window
  // shown last that is still shown is the one this window takes the place of
  // (or opens over).
  const ScreenWindow* before = nullptr;
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
    if (*it != &window && (*it)->isVisible()) {
      before = *it;
      break;
    }
  }
  const QScreen* screen = before ? before->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The window system's frame, as it stands around the window before.
  const QSize frame = before ? before->frameGeometry().size() - before->size() : QSize();
  window.resize(window.size().boundedTo(available.size() - frame));
  const QSize outer = window.size() + frame;
  QPoint topLeft = before ? before->pos()
                          : available.center() - QPoint(outer.width() / 2, outer.height() / 2);
  topLeft.setX(std::clamp(topLeft.x(), available.left(),
                          std::max(available.left(), available.right() + 1 - outer.width())));
  topLeft.setY(std::clamp(topLeft.y(), available.top(),
                          std::max(available.top(), available.bottom() + 1 - outer.height())));
  window.move(topLeft);
}

}  // namespace ledgerdesk::qt
