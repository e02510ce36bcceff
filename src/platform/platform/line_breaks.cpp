#include "platform/line_breaks.h"

#include "platform/utf8.h"

namespace ledgerdesk {
namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\r' || c == U'\t'; }

bool IsHiragana(char32_t c) { return In(c, U'\u3041', U'\u309F'); }

bool IsKanji(char32_t c) {
  return In(c, U'\u4E00', U'\u9FFF') || In(c, U'\u3400', U'\u4DBF') ||
         In(c, U'\uF900', U'\uFAFF') || c == U'\u3005' || c == U'\u3006';
}

// Katakana that can begin a word: not a small one, not the long-vowel mark.
bool IsWordStartKatakana(char32_t c) {
  constexpr std::u32string_view kSmall = U"ァィゥェォッャュョヮヵヶーｧｨｩｪｫｯｬｭｮｰ";
  const bool katakana = In(c, U'\u30A1', U'\u30FA') || In(c, U'\uFF66', U'\uFF9D');
  return katakana && kSmall.find(c) == std::u32string_view::npos;
}

bool IsDigit(char32_t c) { return In(c, U'0', U'9') || In(c, U'\uFF10', U'\uFF19'); }

bool IsLatinLetter(char32_t c) {
  return In(c, U'A', U'Z') || In(c, U'a', U'z') || In(c, U'\uFF21', U'\uFF3A') ||
         In(c, U'\uFF41', U'\uFF5A');
}

bool IsOpeningBracket(char32_t c) {
  return std::u32string_view(U"「『（【〔［｛〈《([").find(c) != std::u32string_view::npos;
}

bool IsClosingBracket(char32_t c) {
  return std::u32string_view(U"」』）】〕］｝〉》)]").find(c) != std::u32string_view::npos;
}

// Marks after which a phrase ends: the full-width stops, commas and the
// middle dot that parts "６５万円・１０万円".
bool EndsPhrase(char32_t c) {
  return std::u32string_view(U"。、，．！？・：；").find(c) != std::u32string_view::npos;
}

// A character that a phrase can begin with after kana or a closing bracket.
bool BeginsContent(char32_t c) {
  return IsKanji(c) || IsWordStartKatakana(c) || IsDigit(c) || IsLatinLetter(c) ||
         IsOpeningBracket(c);
}

// The particles after which a new phrase may begin even between kanji
// ("額を選択", "時間が表示"); any other kana alone between kanji belongs to
// one word ("繰り返す", "申し込み").
bool IsParticle(char32_t c) {
  return std::u32string_view(U"がをにはのでともへやか").find(c) != std::u32string_view::npos;
}

// What the text has shown since the current phrase began.
struct PhraseSoFar {
  bool content = false;  // anything but kana and blanks before the kana run
  char32_t beforeKana = 0;  // the character before the kana run
  int kana = 0;             // the kana run's length
  char32_t lastKana = 0;
};

// Whether a line may break before `after`, which follows `before`.
bool MayBreakBefore(char32_t before, char32_t after, const PhraseSoFar& phrase) {
  if (IsBlank(after) || IsClosingBracket(after) || EndsPhrase(after)) return false;
  if (IsBlank(before) || EndsPhrase(before)) return true;
  if (IsClosingBracket(before)) return BeginsContent(after);
  if (!IsHiragana(before) || !BeginsContent(after) || !phrase.content) return false;
  const bool okurigana = phrase.kana == 1 && IsKanji(phrase.beforeKana) && IsKanji(after) &&
                         !IsParticle(phrase.lastKana);
  return !okurigana;
}

}  // namespace

std::vector<std::string> PhrasesOf(std::string_view text) {
  std::vector<std::string> phrases;
  std::size_t start = 0;
  std::size_t at = 0;
  bool indent = true;  // the blanks the text starts with
  char32_t before = 0;
  PhraseSoFar phrase;
  while (at < text.size()) {
    const Utf8Char character = DecodeUtf8(text.substr(at));
    const char32_t c = character.codePoint;
    if (at > start &&
        (before == U'\n' || (!indent && MayBreakBefore(before, c, phrase)))) {
      phrases.emplace_back(text.substr(start, at - start));
      start = at;
      phrase = {};
    }
    indent = indent && IsBlank(c);
    if (IsHiragana(c)) {
      if (phrase.kana == 0) phrase.beforeKana = before;
      ++phrase.kana;
      phrase.lastKana = c;
    } else {
      phrase.content = phrase.content || (!IsBlank(c) && c != U'\n');
      phrase.kana = 0;
    }
    before = c;
    at += character.length;
  }
  if (start < text.size()) phrases.emplace_back(text.substr(start));
  return phrases;
}

}  // namespace ledgerdesk
