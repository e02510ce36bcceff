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
  // Told before the window hides, while its frame still stands round it.
  form.Subscribe([this, &form](Form::Event event) {
    const ScreenWindow* window = WindowOf(form);
    if (event == Form::Event::Hidden && window != nullptr && window->isVisible()) {
      lastHidden_ = StandOf(*window);
    }
  });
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

FrontEnd::Stand FrontEnd::StandOf(const ScreenWindow& window) {
  return {window.screen(), window.frameGeometry(), window.geometry()};
}

void FrontEnd::Place(ScreenWindow& window) const {
  // A screen is shown before the one it replaces is hidden, so the window
  // shown last that is still shown is the one this window takes the place of
  // (or opens over). A close box hides its screen before the menu shows.
  std::optional<Stand> before = lastHidden_;
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
    if (*it != &window && (*it)->isVisible()) {
      before = StandOf(**it);
      break;
    }
  }
  const QScreen* screen = before ? before->screen : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The window system's frame, as it stands round the window before.
  const QSize frame = before ? before->frame.size() - before->client.size() : QSize();
  window.resize(window.size().boundedTo(available.size() - frame));
  const QSize outer = window.size() + frame;
  QPoint topLeft = before ? before->frame.topLeft()
                          : available.center() - QPoint(outer.width() / 2, outer.height() / 2);
  topLeft.setX(std::clamp(topLeft.x(), available.left(),
                          std::max(available.left(), available.right() + 1 - outer.width())));
  topLeft.setY(std::clamp(topLeft.y(), available.top(),
                          std::max(available.top(), available.bottom() + 1 - outer.height())));
  // A window shown before has forgotten its frame once hidden (the window
  // manager takes the frame away), so a move() would count the frame again:
  // placed afresh, as when first shown, the frame stands at topLeft.
  if (QWindow* handle = window.windowHandle()) handle->destroy();
  window.move(topLeft);
}

}  // namespace ledgerdesk::qt
