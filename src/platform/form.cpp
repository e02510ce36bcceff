#include "platform/form.h"

namespace ledgerdesk {

void Form::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify(Event::CaptionChanged);
}

void Form::Show() {
  visible_ = true;
  Notify(Event::Shown);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Notify(Event::Hidden);
}

void Form::Notify(Event event) const {
  for (const auto& observer : observers_) observer(event);
}

}  // namespace ledgerdesk
