#pragma once

#include <array>
#include <functional>
#include <vector>

#include "common/month_day.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "statements/monthly/widget_look.h"

namespace ledgerdesk {

// The twelve month buttons of a monthly statement, January first, each in
// its book's look and pressing `press` with its month (1-12); returns their
// places, January first, for the screen's picture.
std::vector<Form::Placed> SetUpMonthButtons(
    const std::array<CommandButton*, kMonthsInYear>& buttons,
    const std::array<WidgetLook, kMonthsInYear>& looks, const std::function<void(int)>& press);

}  // namespace ledgerdesk
