#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/iconv_converter.h"
#include "platform/utf8.h"

namespace ledgerdesk {
namespace {

// A character of one encoding as the bytes of the other, at most three.
struct Bytes {
  std::array<char, 3> data{};
  std::uint8_t size = 0;  // 0: not convertible through the tables
};

Bytes BytesOf(std::string_view text) {
  Bytes bytes;
  bytes.size = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 3));
  std::copy_n(text.begin(), bytes.size, bytes.data.begin());
  return bytes;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether the text is exactly one well-formed character other than U+FFFD.
bool IsOneCharacter(std::string_view utf8) {
  return !utf8.empty() && utf8 != kReplacement && Utf8CharLength(utf8) == utf8.size();
}

// The code point of a well-formed character of the Basic Multilingual Plane,
// the only ones the tables hold; -1 for anything else.
int BmpCodePoint(const Utf8Char& c) {
  return c.wellFormed && c.codePoint < 0x10000 ? static_cast<int>(c.codePoint) : -1;
}

// The code point of a text that is exactly one such character; -1 else.
int BmpCodePoint(std::string_view c) {
  if (c.empty()) return -1;
  const Utf8Char character = DecodeUtf8(c);
  return character.length == c.size() ? BmpCodePoint(character) : -1;
}

// Lookup tables of code page 932, read once from the system's converters so
// that they convert exactly as those do, at a fraction of the cost: a full
// journal passes every one of its characters through them at each load and
// save.
class Cp932Tables {
 public:
  Cp932Tables() : pairs_(256 * 256), fromBmp_(0x10000) {
    std::vector<int> decoded;
    for (int b = 0; b < 256; ++b) {
      const std::string utf8 = Cp932ToUtf8ByIconv(std::string(1, static_cast<char>(b)));
      if (IsOneCharacter(utf8)) {
        singles_[static_cast<std::size_t>(b)] = BytesOf(utf8);
        decoded.push_back(BmpCodePoint(utf8));
      }
    }
    asciiReadsUnchanged_ = true;
    for (int b = 0; b < 0x80; ++b) {
      const Bytes& single = singles_[static_cast<std::size_t>(b)];
      if (single.size != 1 || static_cast<unsigned char>(single.data[0]) != b) asciiReadsUnchanged_ = false;
    }
    ReadPairs(decoded);
    ReadEncodings(decoded);
  }

  std::string ToUtf8(std::string_view cp932) const {
    // Every byte becomes at most three: written straight into a buffer of
    // that size, with no check for room on each character.
    const std::size_t n = cp932.size();
    const auto buffer = std::make_unique_for_overwrite<char[]>(n * 3 + 3);
    char* out = buffer.get();
    for (std::size_t i = 0; i < n;) {
      const auto lead = static_cast<unsigned char>(cp932[i]);
      if (lead < 0x80 && asciiReadsUnchanged_) {
        std::size_t end = i + 1;
        while (end < n && static_cast<unsigned char>(cp932[end]) < 0x80) ++end;
        out = std::copy(cp932.begin() + static_cast<std::ptrdiff_t>(i),
                        cp932.begin() + static_cast<std::ptrdiff_t>(end), out);
        i = end;
        continue;
      }
      const Bytes* found = &singles_[lead];
      std::size_t length = 1;
      if (found->size == 0 && i + 1 < n) {
        found = &pairs_[PairIndex(lead, static_cast<unsigned char>(cp932[i + 1]))];
        length = 2;
      }
      if (found->size == 0) {
        // Not code page 932, or a character cut off at the end.
        found = &replacement_;
        length = 1;
      }
      std::memcpy(out, found->data.data(), 3);
      out += found->size;
      i += length;
    }
    return std::string(buffer.get(), static_cast<std::size_t>(out - buffer.get()));
  }

  void AppendCp932(std::string& out, std::string_view utf8) const {
    // Code page 932 never takes more bytes than UTF-8 for what the tables
    // hold, so the text is written into room for all of it at once, with one
    // spare byte: a character from the tables is copied two bytes at a time.
    const std::size_t start = out.size();
    out.resize(start + utf8.size() + 1);
    char* dst = out.data() + start;
    const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = begin + utf8.size();
    for (const unsigned char* src = begin; src < end;) {
      if (*src < 0x80 && asciiUnchanged_) {
        *dst++ = static_cast<char>(*src++);
        continue;
      }
      const Utf8Char character = DecodeUtf8(src, end);
      if (const Bytes* known = KnownEncoding(character)) {
        dst[0] = known->data[0];
        dst[1] = known->data[1];
        dst += known->size;
        src += character.length;
        continue;
      }
      // Outside code page 932, malformed, or a mapping the tables do not hold.
      const std::string converted = Utf8ToCp932ByIconv(
          utf8.substr(static_cast<std::size_t>(src - begin), character.length));
      src += character.length;
      const auto written = static_cast<std::size_t>(dst - out.data());
      const auto room = written + converted.size() + static_cast<std::size_t>(end - src) + 1;
      if (room > out.size()) out.resize(room);
      dst = std::copy(converted.begin(), converted.end(), out.data() + written);
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
  }

 private:

  // The table entry of a character; nullptr where the tables cannot answer.
  const Bytes* KnownEncoding(const Utf8Char& character) const {
    const int cp = BmpCodePoint(character);
    if (cp < 0) return nullptr;
    const Bytes& bytes = fromBmp_[static_cast<std::size_t>(cp)];
    return bytes.size != 0 ? &bytes : nullptr;
  }

  static std::size_t PairIndex(unsigned char lead, unsigned char trail) {
    return static_cast<std::size_t>(lead) * 256 + trail;
  }

  // Every lead byte with every trail byte from 0x20 up, each pair followed by
  // a line end, in one conversion: a pair it cannot read comes out as
  // U+FFFD and its trail byte on their own, never as one character. (Control
  // bytes are never trail bytes of code page 932, and a line end is never
  // swallowed by the pair before it.)
  void ReadPairs(std::vector<int>& decoded) {
    std::vector<std::size_t> indices;
    std::string input;
    for (int lead = 0x80; lead < 256; ++lead) {
      if (singles_[static_cast<std::size_t>(lead)].size != 0) continue;
      for (int trail = 0x20; trail < 256; ++trail) {
        indices.push_back(PairIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)));
        input.push_back(static_cast<char>(lead));
        input.push_back(static_cast<char>(trail));
        input.push_back('\n');
      }
    }
    const std::string output = Cp932ToUtf8ByIconv(input);
    std::size_t start = 0;
    for (std::size_t index : indices) {
      const std::size_t end = output.find('\n', start);
      // The tables stay partial; ToUtf8 stays correct.
      if (end == std::string::npos) return;
      const std::string_view utf8 = std::string_view(output).substr(start, end - start);
      if (IsOneCharacter(utf8)) {
        pairs_[index] = BytesOf(utf8);
        decoded.push_back(BmpCodePoint(utf8));
      }
      start = end + 1;
    }
  }

  // How the system writes each character code page 932 can read, all in one
  // conversion, each followed by a line end (never a byte of a code page 932
  // character).
  void ReadEncodings(std::vector<int> decoded) {
    std::sort(decoded.begin(), decoded.end());
    decoded.erase(std::unique(decoded.begin(), decoded.end()), decoded.end());
    std::string input;
    std::vector<int> codePoints;
    for (int cp : decoded) {
      if (cp < 0x20) continue;
      codePoints.push_back(cp);
      input += Utf8Of(static_cast<char32_t>(cp));
      input.push_back('\n');
    }
    const std::string output = Utf8ToCp932ByIconv(input);
    std::size_t start = 0;
    for (int cp : codePoints) {
      const std::size_t end = output.find('\n', start);
      if (end == std::string::npos) return;
      const std::string_view cp932 = std::string_view(output).substr(start, end - start);
      if (!cp932.empty() && cp932.size() <= 2 && (cp932 != "?" || cp == '?')) {
        fromBmp_[static_cast<std::size_t>(cp)] = BytesOf(cp932);
      }
      start = end + 1;
    }
    asciiUnchanged_ = true;
    for (int cp = 0x20; cp < 0x80; ++cp) {
      const Bytes& b = fromBmp_[static_cast<std::size_t>(cp)];
      if (b.size != 1 || static_cast<unsigned char>(b.data[0]) != cp) asciiUnchanged_ = false;
    }
    // Control characters: the system's own answer, one by one.
    for (int cp = 0; cp < 0x20 && asciiUnchanged_; ++cp) {
      if (Utf8ToCp932ByIconv(std::string(1, static_cast<char>(cp))) != std::string(1, static_cast<char>(cp))) {
        asciiUnchanged_ = false;
      }
    }
  }

  const Bytes replacement_ = BytesOf(kReplacement);
  std::array<Bytes, 256> singles_{};
  std::vector<Bytes> pairs_;    // by PairIndex
  std::vector<Bytes> fromBmp_;  // by code point
  bool asciiUnchanged_ = false;       // ASCII is written as it is
  bool asciiReadsUnchanged_ = false;  // and read as it is
};

const Cp932Tables& Tables() {
  static const Cp932Tables tables;
  return tables;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  std::string cp932;
  Tables().AppendCp932(cp932, utf8);
  return cp932;
}

std::string Cp932ToUtf8(std::string_view cp932) { return Tables().ToUtf8(cp932); }

std::vector<std::string> CharactersNotInCp932(std::string_view utf8) {
  thread_local IconvConverter converter("CP932", "UTF-8");
  std::vector<std::string> found;
  converter.Run(utf8, "", [&found](std::string_view rest) {
    const std::size_t length = Utf8CharLength(rest);
    std::string character(rest.substr(0, length));
    if (std::find(found.begin(), found.end(), character) == found.end()) {
      found.push_back(std::move(character));
    }
    return length;
  });
  return found;
}

}  // namespace ledgerdesk
