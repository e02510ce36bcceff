// The code page 932 conversion both ways on arbitrary bytes, read once as the
// bytes of a file and once as UTF-8 text typed in.
//
// Checked, for file bytes x: Cp932ToUtf8(x) is well-formed UTF-8 whose only
// character code page 932 cannot hold is U+FFFD, and storing it and reading
// it back gives it again with '?' for U+FFFD. For typed text y:
// CharactersNotInCp932(y) names distinct non-empty pieces of y, is empty
// exactly when Utf8ToCp932(y) adds no '?', and no more pieces than it adds;
// what Utf8ToCp932(y) writes reads back without U+FFFD and is written again
// byte for byte. (Reading back does not always give y itself: code page 932
// holds one code for several characters, such as U+FF5E and U+301C.) Both
// directions also give exactly what the system's converters give, from which
// the code page's lookup tables were read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/iconv_converter.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Whether `text` is well-formed UTF-8: shortest forms, no surrogates, nothing
// above U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const std::uint32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string ReplacementsAsQuestionMarks(std::string text) {
  for (std::size_t at = text.find(kReplacement); at != std::string::npos;
       at = text.find(kReplacement, at + 1)) {
    text.replace(at, kReplacement.size(), "?");
  }
  return text;
}

std::size_t QuestionMarks(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?'));
}

void CheckFileBytes(std::string_view bytes) {
  const std::string text = Cp932ToUtf8(bytes);
  if (text != Cp932ToUtf8ByIconv(bytes)) Fail("the tables read otherwise than the system's converter");
  if (!IsWellFormedUtf8(text)) Fail("Cp932ToUtf8 gave ill-formed UTF-8");
  for (const std::string& missing : CharactersNotInCp932(text)) {
    if (missing != kReplacement) Fail("a character read from code page 932 cannot be stored");
  }
  if (Cp932ToUtf8(Utf8ToCp932(text)) != ReplacementsAsQuestionMarks(text)) {
    Fail("text read from code page 932 reads back otherwise once stored");
  }
}

void CheckTypedText(std::string_view typed) {
  const std::string stored = Utf8ToCp932(typed);
  if (stored != Utf8ToCp932ByIconv(typed)) Fail("the tables write otherwise than the system's converter");
  const std::vector<std::string> missing = CharactersNotInCp932(typed);
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (missing[i].empty() || typed.find(missing[i]) == std::string_view::npos) {
      Fail("CharactersNotInCp932 named a piece that is not in the text");
    }
    if (std::find(missing.begin(), missing.begin() + static_cast<std::ptrdiff_t>(i),
                  missing[i]) != missing.begin() + static_cast<std::ptrdiff_t>(i)) {
      Fail("CharactersNotInCp932 named a character twice");
    }
  }
  if (QuestionMarks(stored) < QuestionMarks(typed)) Fail("Utf8ToCp932 lost a '?'");
  const std::size_t added = QuestionMarks(stored) - QuestionMarks(typed);
  if (missing.empty() != (added == 0)) {
    Fail("CharactersNotInCp932 and the '?' of Utf8ToCp932 disagree");
  }
  if (missing.size() > added) Fail("CharactersNotInCp932 named more characters than were replaced");

  const std::string readBack = Cp932ToUtf8(stored);
  if (readBack.find(kReplacement) != std::string::npos) {
    Fail("what Utf8ToCp932 wrote does not read as code page 932");
  }
  if (Utf8ToCp932(readBack) != stored) Fail("stored text is stored otherwise once read back");
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ledgerdesk::fuzz::CheckFileBytes(bytes);
  ledgerdesk::fuzz::CheckTypedText(bytes);
  return 0;
}
