#include "platform/text_width.h"

#include "platform/utf8.h"

namespace ledgerdesk {
namespace {

// Byte offset where character `index` starts (text.size() past the end).
std::size_t OffsetOfChar(std::string_view text, int index) {
  std::size_t i = 0;
  int seen = 0;
  while (i < text.size()) {
    if (!IsUtf8Continuation(static_cast<unsigned char>(text[i]))) {
      if (seen == index) return i;
      ++seen;
    }
    ++i;
  }
  return text.size();
}

}  // namespace

int CharCount(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (!IsUtf8Continuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string LeftChars(std::string_view text, int count) {
  if (count <= 0) return {};
  // A text of no more bytes than `count` has no more characters either.
  if (text.size() <= static_cast<std::size_t>(count)) return std::string(text);
  return std::string(text.substr(0, OffsetOfChar(text, count)));
}

int DisplayColumns(std::string_view text) {
  int columns = 0;
  const auto* src = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = src + text.size();
  while (src < end) {
    const Utf8Char character = DecodeUtf8(src, end);
    const char32_t cp = character.codePoint;
    columns += (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F)) ? 1 : 2;
    src += character.length;
  }
  return columns;
}

}  // namespace ledgerdesk
