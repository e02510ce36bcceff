#pragma once

#include <string>

namespace ledgerdesk {

// The file layer's own refusal of something that is not a regular file (a
// device, a pipe, a socket), told apart from the system's error numbers.
inline constexpr int kNotARegularFile = -1;

// A short Japanese description of a system error number (or of
// kNotARegularFile) for the line under a file message. The errors a user
// meets have their own sentence; any other is named by its number, never in
// the system's English.
std::string SystemErrorText(int errnoValue);

}  // namespace ledgerdesk
