#include "app/shown_state.h"

namespace ledgerdesk {

Subscription ShowOn(Label& label, ObservedValue<std::string>& value) {
  return value.Follow([&label](const std::string& text) { label.setCaption(text); });
}

Subscription ShowAndEdit(TextBox& box, ObservedValue<std::string>& value) {
  // The box goes with its screen, before the state: it may tell the state,
  // the state tells it only while the subscription stands.
  box.Subscribe([&box, &value] {
    if (box.Text() != value.Get()) value.Set(box.Text());
  });
  return value.Follow([&box](const std::string& text) { box.setText(text); });
}

}  // namespace ledgerdesk
