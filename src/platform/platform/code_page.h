#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ledgerdesk {

// Conversion between the program's UTF-8 and the Japanese ANSI code page 932
// of the files. Neither direction ever fails: a character that code page 932
// cannot hold is written as '?', and bytes that are not code page 932 are read
// as U+FFFD.
std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view cp932);

// The characters of `utf8` that code page 932 cannot hold, each once, in the
// order they first appear; empty when the whole text can be stored as it is.
// A handler asks before it stores typed text, so that nothing the user typed
// turns into '?' on the way to disk.
std::vector<std::string> CharactersNotInCp932(std::string_view utf8);

}  // namespace ledgerdesk
