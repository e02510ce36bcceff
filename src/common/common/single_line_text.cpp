/*
 * Replaces each TAB, CR and LF in place with a blank, keeping the length.
 */
#include "common/single_line_text.h"

namespace ledgerdesk {

std::string SingleLineText(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace ledgerdesk
