#pragma once

#include <string>

namespace ledgerdesk {

// TAB, CR and LF become half-width blanks: what a one-line box and a
// journal line's description hold, so that a stored line keeps its columns.
std::string SingleLineText(std::string text);

}  // namespace ledgerdesk
