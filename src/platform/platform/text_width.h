#pragma once

#include <string>
#include <string_view>

namespace ledgerdesk {

// Texts are UTF-8 inside the program. Print fields and names are cut in
// characters, never in bytes, so that no character is ever split.

// Number of characters (code points).
int CharCount(std::string_view text);

// The first `count` characters (the whole text when it is shorter).
std::string LeftChars(std::string_view text, int count);

// Columns the text takes in code page 932: one for ASCII and half-width
// katakana, two for every other (full-width) character.
int DisplayColumns(std::string_view text);

}  // namespace ledgerdesk
