#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/answer.h"

namespace ledgerdesk {

// The start of the refusal of typed characters that the files cannot hold;
// the characters follow it.
inline constexpr std::string_view kUnstorableCharacters = "保存できない文字が含まれています：";

// The refusal of characters that code page 932 cannot hold (as
// CharactersNotInCp932 finds them), naming each: the words a message box shows.
std::string UnstorableCharactersMessage(const std::vector<std::string>& characters);

// Refused, naming them, when code page 932 cannot hold some of the text's
// characters; done otherwise. Changes nothing either way: what a screen asks
// before typed text goes on to be stored.
Answer<> RefusalOfUnstorableText(std::string_view text);

}  // namespace ledgerdesk
