// The one UTF-8 reader of the program: what it makes of each kind of
// well-formed and malformed character at the front of a text.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace ledgerdesk {
namespace {
namespace utf8_test {

// One row of the table: the bytes read, the expected code point, the byte count stepped over, and
// whether the character is well formed.
struct DecodeCase {
  const char* what;
  // The sv literals keep embedded NULs and exact lengths, so "\0A" is two bytes.
  std::string_view bytes;
  // For malformed input this holds the payload bits gathered so far. For E3 81 cut off, that is
  // 0x3 from the lead shifted by 6, or-ed with 0x01.
  char32_t codePoint;
  // Only the front character counts: FF and F8 followed by four bytes still give 4, and a
  // three-byte lead before an ASCII byte gives 2.
  std::size_t length;
  bool wellFormed;
};

// gtest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.what; }

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, ReadsTheFrontCharacter) {
  const DecodeCase& c = GetParam();
  const Utf8Char read = DecodeUtf8(c.bytes);
  EXPECT_EQ(read.codePoint, c.codePoint);
  EXPECT_EQ(read.length, c.length);
  EXPECT_EQ(read.wellFormed, c.wellFormed);
  // Utf8CharLength must agree with the length DecodeUtf8 reports on every case.
  EXPECT_EQ(Utf8CharLength(c.bytes), c.length);
}

using namespace std::string_view_literals;

// The last argument names each instance from `what`. Those names must stay unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Test,
    ::testing::Values(DecodeCase{"Ascii", "A\xE3"sv, U'A', 1, true},
                    DecodeCase{"Nul", "\0A"sv, 0, 1, true},
                    DecodeCase{"TwoBytes", "\xC3\xA9z"sv, 0xE9, 2, true},
                    DecodeCase{"ThreeBytesKanji", "\xE5\xB8\xB3"sv, 0x5E33, 3, true},
                    DecodeCase{"ThreeBytesHalfWidthKana", "\xEF\xBD\xB1"sv, 0xFF71, 3, true},
                    DecodeCase{"FourBytes", "\xF0\x9F\x98\x80"sv, 0x1F600, 4, true},
                    DecodeCase{"LastScalarValue", "\xF4\x8F\xBF\xBF"sv, 0x10FFFF, 4, true},
                    // Cut off: the bytes present, and nothing of what follows.
                    DecodeCase{"TruncatedAtTheEnd", "\xE3\x81"sv, (0x3u << 6) | 0x01, 2, false},
                    DecodeCase{"TruncatedBeforeAscii", "\xE3\x81\x41"sv, (0x3u << 6) | 0x01, 2,
                               false},
                    DecodeCase{"LeadAlone", "\xC3"sv, 0x03, 1, false},
                    DecodeCase{"FourBytesCutToThree", "\xF0\x9F\x98"sv, 0x7D8, 3, false},
                    // Bytes that cannot start a character.
                    DecodeCase{"StrayContinuation", "\x80\x80"sv, 0x80, 1, false},
                    DecodeCase{"InvalidLeadFF", "\xFF\x80\x80\x80\x80"sv, 0x1C0000, 4, false},
                    DecodeCase{"InvalidLeadF8", "\xF8\x88\x80\x80\x80"sv, 0x8000, 4, false},
                    DecodeCase{"LeadBeyondUnicode", "\xF5\x80\x80\x80"sv, 0x140000, 4, false},
                    // Longer than needed.
                    DecodeCase{"OverlongTwoBytes", "\xC0\x80"sv, 0, 2, false},
                    DecodeCase{"OverlongC1", "\xC1\xBF"sv, 0x7F, 2, false},
                    DecodeCase{"OverlongThreeBytes", "\xE0\x80\x80"sv, 0, 3, false},
                    DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF"sv, 0xFFFF, 4, false},
                    // UTF-16 halves are no characters.
                    DecodeCase{"FirstSurrogate", "\xED\xA0\x80"sv, 0xD800, 3, false},
                    DecodeCase{"LastSurrogate", "\xED\xBF\xBF"sv, 0xDFFF, 3, false},
                    DecodeCase{"JustBeforeSurrogates", "\xED\x9F\xBF"sv, 0xD7FF, 3, true}),
    [](const ::testing::TestParamInfo<DecodeCase>& c) { return std::string(c.param.what); });

// Encodes values on both sides of each length boundary (0x7F/0x80, 0x7FF/0x800, 0xFFFF/0x10000),
// around the surrogate range and at 0x10FFFF. Each must decode back to itself, using all of its
// bytes.
TEST(Utf8Of, WritesWhatDecodeReadsBack) {
  for (char32_t cp : {U'\0', U'A', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xD7FF', U'\xE000',
                      U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
    const std::string bytes = Utf8Of(cp);
    const Utf8Char read = DecodeUtf8(bytes);
    EXPECT_TRUE(read.wellFormed) << std::hex << static_cast<unsigned>(cp);
    EXPECT_EQ(read.codePoint, cp);
    EXPECT_EQ(read.length, bytes.size());
  }
}

}  // namespace utf8_test
}  // namespace
}  // namespace ledgerdesk
