#pragma once

#include <string_view>

namespace ledgerdesk {

// The product name: the title of every message box.
inline constexpr std::string_view kProductTitle = "ソラミ会計";

}  // namespace ledgerdesk
