/*
 * Builds the refusal for typed text with characters code page 932 cannot hold, naming each in 「」
 * after the fixed opening words.
 */
#include "books/unstorable_text.h"

#include "platform/code_page.h"

namespace ledgerdesk {

std::string UnstorableCharactersMessage(const std::vector<std::string>& characters) {
  std::string message(kUnstorableCharacters);
  for (const std::string& character : characters) message += "「" + character + "」";
  message += "\n別の文字に直してから、もう一度押してください。";
  return message;
}

Answer<> RefusalOfUnstorableText(std::string_view text) {
  const std::vector<std::string> characters = CharactersNotInCp932(text);
  // An empty list means every character converts, so nothing is refused.
  if (characters.empty()) return Answer<>::Done();
  return Answer<>::Refused(UnstorableCharactersMessage(characters));
}

}  // namespace ledgerdesk
