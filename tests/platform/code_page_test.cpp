// The code page's lookup tables against the system's converters they were
// read from: every character and every malformed sequence must come out as
// the converters themselves would write and read it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/code_page.h"
#include "platform/iconv_converter.h"
#include "platform/utf8.h"

namespace ledgerdesk {
namespace {

TEST(CodePageTables, ReadEveryOneAndTwoByteSequenceAsTheSystemDoes) {
  for (int first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    ASSERT_EQ(Cp932ToUtf8(one), Cp932ToUtf8ByIconv(one)) << "byte " << first;
    for (int second = 0; second < 256; ++second) {
      const std::string two = one + static_cast<char>(second);
      ASSERT_EQ(Cp932ToUtf8(two), Cp932ToUtf8ByIconv(two)) << "bytes " << first << " " << second;
    }
  }
}

TEST(CodePageTables, WriteEveryCharacterAsTheSystemDoes) {
  for (char32_t cp = 0; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string character = Utf8Of(cp);
    ASSERT_EQ(Utf8ToCp932(character), Utf8ToCp932ByIconv(character)) << "U+" << std::hex << static_cast<unsigned>(cp);
  }
  for (const char* malformed : {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xE3\x81", "\xE3\x81" "A",
                                "\x80", "\xFF", "\xF8\x88\x80\x80\x80", "\xF0\x9F\x98", "\xC3"}) {
    EXPECT_EQ(Utf8ToCp932(malformed), Utf8ToCp932ByIconv(malformed));
  }
}

// Texts mixing ASCII, kana, kanji, characters beyond the code page and bytes
// that are not text at all, in both directions.
TEST(CodePageTables, ConvertMixedTextsAsTheSystemDoes) {
  std::mt19937 random(20261214);
  const std::string pieces[] = {"a", "1", ",", "\t", "\r\n", "\\", "~", "ｺ", "　", "家賃", "①", "髙",
                                "😀", "\xE2\x80\x94", "\xFF", "\x80", "\xE3\x81", "\x82", "\x81\x40"};
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int k = 0; k < length; ++k) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(Utf8ToCp932(text), Utf8ToCp932ByIconv(text)) << text;
    ASSERT_EQ(Cp932ToUtf8(text), Cp932ToUtf8ByIconv(text)) << text;
  }
}

}  // namespace
}  // namespace ledgerdesk
