/*
 * Wraps one iconv descriptor and converts whole texts with it, writing a replacement for what
 * cannot be converted instead of failing.
 */
#include "platform/iconv_converter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/errors.h"
#include "platform/utf8.h"

namespace ledgerdesk {

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
  // iconv_open answers (iconv_t)-1 when the pair of encodings is not available.
  if (cd_ == reinterpret_cast<iconv_t>(-1)) {
    throw FileError(std::string("文字コードを変換できません（") + from + " から " + to + "）。\n" +
                    std::strerror(errno));
  }
}

IconvConverter::~IconvConverter() { iconv_close(cd_); }

std::string IconvConverter::Run(std::string_view in, std::string_view replacement,
                                const std::function<std::size_t(std::string_view)>& skip) {
  std::string out;
  out.reserve(in.size() * 3 / 2 + 16);
  // Resets the shift state, so a previous Run or failure carries nothing into this text.
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char buffer[8192];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    // Output goes through an 8192-byte buffer; E2BIG only means it filled, so the loop appends it
    // and goes on.
    const std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a sequence cut off at the end): replace and go on.
    out.append(replacement);
    // The skip length is clamped to at least 1, so the loop always advances, and to at most what
    // is left.
    const std::size_t n = std::clamp<std::size_t>(skip(std::string_view(inPtr, inLeft)), 1, inLeft);
    inPtr += n;
    inLeft -= n;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

// One descriptor per direction and thread, opened on first use. glibc's
// "CP932" keeps '\' and '~' as ASCII, unlike its "SHIFT_JIS".
std::string Utf8ToCp932ByIconv(std::string_view utf8) {
  thread_local IconvConverter converter("CP932", "UTF-8");
  // Skips one whole UTF-8 character per failure, so each unconvertible character becomes one '?'.
  return converter.Run(utf8, "?", Utf8CharLength);
}

std::string Cp932ToUtf8ByIconv(std::string_view cp932) {
  thread_local IconvConverter converter("UTF-8", "CP932");
  // Skips one byte per failure, so each unreadable byte becomes one U+FFFD.
  return converter.Run(cp932, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

}  // namespace ledgerdesk
