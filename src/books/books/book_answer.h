#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ledgerdesk {

// What a handler that catches any error says about input it could not use.
inline constexpr std::string_view kInputErrorMessage =
    "エラーが発生しました。入力を間違えている可能性があります";
// The start of the refusal of typed characters that the files cannot hold;
// the characters follow it.
inline constexpr std::string_view kUnstorableCharacters = "保存できない文字が含まれています：";

// The refusal of characters that code page 932 cannot hold (as
// CharactersNotInCp932 finds them), naming each: the words a message box shows.
std::string UnstorableCharactersMessage(const std::vector<std::string>& characters);

// What an operation on a book's state (BookState) answers the screen that
// asked: whether it did what it was asked, and what the user is to be told,
// in the program's own words ("" for nothing). An operation that refuses has
// changed nothing. A store that the system could not confirm on the disk is
// done, and told.
struct BookAnswer {
  bool done = true;
  std::string message;

  static BookAnswer Done() { return {}; }
  static BookAnswer Refused(std::string words) { return {false, std::move(words)}; }
  static BookAnswer DoneButTold(std::string words) { return {true, std::move(words)}; }

  // Done with nothing to tell: where a store or load leaves its grid's
  // current cell at home.
  bool DoneQuietly() const { return done && message.empty(); }
};

// Refused, naming them, when code page 932 cannot hold some of the text's
// characters; done otherwise. Changes nothing either way.
BookAnswer RefusalOfUnstorableText(std::string_view text);

}  // namespace ledgerdesk
