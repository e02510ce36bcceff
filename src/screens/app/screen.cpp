/*
 * Shows non-empty words in a message box titled kProductTitle.
 */
#include "app/screen.h"

namespace ledgerdesk {

void Screen::Tell(const std::string& words) {
  if (!words.empty()) app_.desktop().MsgBox(words, std::string(kProductTitle));
}

}  // namespace ledgerdesk
