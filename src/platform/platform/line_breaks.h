#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ledgerdesk {

// Where a text that wraps within its box may go on to the next line: between
// Japanese phrases and after blanks, never inside a word or a number. A
// phrase runs from a content word (kanji, katakana, digits, Latin letters,
// an opening bracket) through the kana that follow it ("選択して",
// "１０万円", "クリックしてください"), so a line breaks where kana meet the
// next content word, after a blank, after "。" "、" "・" and the like, and
// after a closing bracket before the next content word. A blank at the
// start of the text is its indent and stays with what follows; a line feed
// always ends a line.
//
// The text cut into its pieces, in order, each with the blanks that follow
// it; together they are the text. A piece that ends in a line feed ends its
// line.
std::vector<std::string> PhrasesOf(std::string_view text);

}  // namespace ledgerdesk
