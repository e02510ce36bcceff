#include "platform/text_width.h"

namespace ledgerdesk {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset where character `index` starts (text.size() past the end).
std::size_t OffsetOfChar(std::string_view text, int index) {
  std::size_t i = 0;
  int seen = 0;
  while (i < text.size()) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      if (seen == index) return i;
      ++seen;
    }
    ++i;
  }
  return text.size();
}

char32_t DecodeAt(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? (lead & 0x07) : extra == 2 ? (lead & 0x0F)
                : extra == 1 ? (lead & 0x1F) : lead;
  while (extra-- > 0 && i < text.size() && IsContinuation(static_cast<unsigned char>(text[i]))) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

int CharCount(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string LeftChars(std::string_view text, int count) {
  if (count <= 0) return {};
  // A text of no more bytes than `count` has no more characters either.
  if (text.size() <= static_cast<std::size_t>(count)) return std::string(text);
  return std::string(text.substr(0, OffsetOfChar(text, count)));
}

std::string RightChars(std::string_view text, int count) {
  const int total = CharCount(text);
  if (count >= total) return std::string(text);
  if (count <= 0) return {};
  return std::string(text.substr(OffsetOfChar(text, total - count)));
}

int DisplayColumns(std::string_view text) {
  int columns = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // Digits, blanks and commas, most of a printed line, take one column
    // each; kana and kanji (three bytes led by E1 to EE, never half-width)
    // two. Anything else is decoded.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++columns;
      ++i;
      continue;
    }
    if (lead >= 0xE1 && lead <= 0xEE && i + 2 < text.size() &&
        IsContinuation(static_cast<unsigned char>(text[i + 1])) &&
        IsContinuation(static_cast<unsigned char>(text[i + 2]))) {
      columns += 2;
      i += 3;
      continue;
    }
    const char32_t cp = DecodeAt(text, i);
    columns += (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F)) ? 1 : 2;
  }
  return columns;
}

}  // namespace ledgerdesk
