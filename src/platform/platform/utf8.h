#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ledgerdesk {

// Whether a byte can only continue a UTF-8 character, never start one.
constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One character read from the front of a UTF-8 text.
struct Utf8Char {
  // The bits its bytes carry: the code point when well formed; otherwise the
  // lead byte's bits followed by those of the bytes that continue it (a stray
  // continuation byte is its own value).
  char32_t codePoint = 0;
  // The bytes it takes, at least one: as many as its lead byte announces,
  // ended early by the first byte that cannot continue it, so that a
  // malformed character never swallows the one after it.
  std::size_t length = 1;
  // The shortest form of a Unicode scalar value (no surrogate, nothing past
  // U+10FFFF), with every byte present.
  bool wellFormed = false;
};

// Reads the character at `src`, before `end` (src < end), of any form.
Utf8Char DecodeUtf8AnyForm(const unsigned char* src, const unsigned char* end);

// The same, inline and quickest for ASCII, kana and kanji: the code page reads
// every character of a journal through it at each save.
inline Utf8Char DecodeUtf8(const unsigned char* src, const unsigned char* end) {
  const unsigned char lead = *src;
  if (lead < 0x80) return {lead, 1, true};
  if (lead >= 0xE0 && lead < 0xF0 && end - src >= 3 && IsUtf8Continuation(src[1]) &&
      IsUtf8Continuation(src[2])) {
    const char32_t codePoint = ((lead & 0x0Fu) << 12) | ((src[1] & 0x3Fu) << 6) | (src[2] & 0x3Fu);
    return {codePoint, 3, codePoint >= 0x800 && (codePoint < 0xD800 || codePoint > 0xDFFF)};
  }
  return DecodeUtf8AnyForm(src, end);
}

// The character at the front of a non-empty text.
inline Utf8Char DecodeUtf8(std::string_view text) {
  const auto* src = reinterpret_cast<const unsigned char*>(text.data());
  return DecodeUtf8(src, src + text.size());
}

// The length of the character at the front of a non-empty text (see
// Utf8Char::length).
inline std::size_t Utf8CharLength(std::string_view text) { return DecodeUtf8(text).length; }

// The UTF-8 bytes of a code point (up to U+10FFFF).
std::string Utf8Of(char32_t codePoint);

}  // namespace ledgerdesk
