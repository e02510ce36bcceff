#include "qt/front_end.h"

namespace ledgerdesk::qt {

FrontEnd::FrontEnd(App& app, ScreenWindow::CloseBox closeBox) : closeBox_(std::move(closeBox)) {
  for (Form* form : app.Screens()) Open(*form);
  app.OnScreenCreated([this](Form& form) { Open(form); });
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::Open(Form& form) {
  windows_.emplace(&form, std::make_unique<ScreenWindow>(form, closeBox_));
}

ScreenWindow* FrontEnd::WindowOf(const Form& form) const {
  const auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

}  // namespace ledgerdesk::qt
