#pragma once

#include <string>

#include "controls/controls.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// How a screen's widgets show a piece of a book's state (BookState): each
// follows the value for as long as the screen holds the subscription.

// The label's caption is the value.
[[nodiscard]] Subscription ShowOn(Label& label, ObservedValue<std::string>& value);

// The box shows the value, and the value takes what is typed into the box,
// as the box holds it.
[[nodiscard]] Subscription ShowAndEdit(TextBox& box, ObservedValue<std::string>& value);

}  // namespace ledgerdesk
