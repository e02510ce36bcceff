/*
 * Decodes one UTF-8 character of any form, well formed or not, and encodes a code point back to
 * UTF-8 bytes. DecodeUtf8AnyForm is the slow path the inline DecodeUtf8 falls back to for anything
 * but ASCII or a complete three-byte character, and Utf8Of writes the shortest form for each code
 * point range.
 */
#include "platform/utf8.h"

namespace ledgerdesk {

Utf8Char DecodeUtf8AnyForm(const unsigned char* src, const unsigned char* end) {
  const unsigned char lead = *src;
  // The lead byte alone fixes the expected length: 0xC3 announces two bytes, while a stray
  // continuation byte (0x80 to 0xBF) is taken as a character of one byte.
  const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (expected == 1) return {lead, 1, lead < 0x80};
  // 0x7F >> expected keeps the lead's payload bits: for the three-byte lead 0xE3, 0x7F >> 3 = 0x0F
  // leaves 3.
  char32_t codePoint = lead & (0x7Fu >> expected);
  std::size_t length = 1;
  while (length < expected && length < static_cast<std::size_t>(end - src) &&
         IsUtf8Continuation(src[length])) {
    codePoint = (codePoint << 6) | (src[length] & 0x3Fu);
    ++length;
  }
  // The smallest code point that needs each length: below it, an overlong form.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed = length == expected && codePoint >= kSmallest[expected] && lead <= 0xF4 &&
                          codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
  return {codePoint, length, wellFormed};
}

std::string Utf8Of(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return s;
}

}  // namespace ledgerdesk
