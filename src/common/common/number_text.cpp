/*
 * Reads user text as numbers in two stages. Split checks the shape and reduces the text to a sign
 * and bare digit strings. Then either RoundToWhole rounds those exact decimal digits to an integer
 * and checks its range, or PartsToDouble hands them to std::from_chars. The throwing forms and the
 * Try forms share these stages and differ only in how they report: a bad shape is NotANumberError,
 * a bad range OutOfRangeError, and both are std::nullopt in the Try forms.
 */
#include "common/number_text.h"

#include <charconv>
#include <limits>
#include <string>

#include "common/errors.h"

namespace ledgerdesk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a well-formed number text, separators removed.
struct NumberParts {
  bool negative = false;
  std::string integerDigits;   // may be empty (".5")
  std::string fractionDigits;  // may be empty
};

// Only the half-width blank ' ' is trimmed, not TAB or a full-width blank; "  -1,500.25 " splits
// into negative, "1500" and "25".
std::optional<NumberParts> Split(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  text = text.substr(begin, end - begin);

  NumberParts parts;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    parts.negative = text[i] == '-';
    ++i;
  }
  // Integer part: digits, each ',' standing between two digits.
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c)) {
      parts.integerDigits.push_back(c);
      ++i;
    } else if (c == ',' && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() &&
               IsDigit(text[i + 1])) {
      // A comma is skipped only with a digit on each side, so "1,,500", "5," and "-,5" stop the
      // loop here and then fail the end check below.
      ++i;
    } else {
      break;
    }
  }
  // Digits may be missing on either side of the point: "5." has no fraction digits, and ".5" has
  // no integer digits.
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) parts.fractionDigits.push_back(text[i++]);
  }
  // Any character left over makes the whole text not a number: a letter, a second '.', an
  // exponent, or a blank inside the number.
  if (i != text.size()) return std::nullopt;
  // Rejects shapes that hold no digit at all: "", "+", "." and "-.".
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;
  return parts;
}

// Rounds half to even and checks the range [lo, hi].
std::optional<std::int64_t> RoundToWhole(const NumberParts& parts, std::int64_t lo,
                                         std::int64_t hi) {
  // Magnitude of the integer part, saturating well above any 32-bit range.
  constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
  std::int64_t magnitude = 0;
  for (char c : parts.integerDigits) {
    magnitude = magnitude * 10 + (c - '0');
    // Stopping once past 2^40 keeps magnitude * 10 far from int64 overflow however many digits are
    // typed. Such values lie outside both 16- and 32-bit ranges, so nullopt here ends as a range
    // failure.
    if (magnitude > kSaturated) return std::nullopt;
  }
  bool up = false;
  if (!parts.fractionDigits.empty()) {
    const char first = parts.fractionDigits[0];
    const bool restNonZero =
        parts.fractionDigits.find_first_not_of('0', 1) != std::string::npos;
    // Rounding acts on the magnitude before the sign is applied, so halves of negative numbers
    // round the same way: "-2.5" keeps magnitude 2 and gives -2. "2.51" goes up to 3 because a
    // digit after the 5 is non-zero.
    if (first > '5' || (first == '5' && restNonZero)) {
      up = true;
    } else if (first == '5') {
      up = (magnitude % 2) != 0;  // exactly a half: to the even neighbour
    }
  }
  if (up) ++magnitude;
  const std::int64_t value = parts.negative ? -magnitude : magnitude;
  // The range is checked after rounding, so for int16 "32767.5" rounds to 32768 and fails, while
  // "-32768.4" passes as -32768.
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

template <typename Int>
Int ToWhole(std::string_view text) {
  const auto parts = Split(text);
  // A bad shape and a bad range are told apart: "abc" is a NotANumberError, while "40000" read by
  // ToInt16 is an OutOfRangeError.
  if (!parts) throw NotANumberError("not a number: \"" + std::string(text) + "\"");
  const auto value = RoundToWhole(*parts, std::numeric_limits<Int>::min(),
                                  std::numeric_limits<Int>::max());
  if (!value) throw OutOfRangeError("number out of range: \"" + std::string(text) + "\"");
  return static_cast<Int>(*value);
}

std::optional<double> PartsToDouble(const NumberParts& parts) {
  // Builds a plain unsigned decimal with no sign, comma or blank: ".5" becomes "0.5" and "5."
  // becomes "5".
  std::string plain = parts.integerDigits.empty() ? "0" : parts.integerDigits;
  if (!parts.fractionDigits.empty()) plain += "." + parts.fractionDigits;
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                      std::chars_format::fixed);
  // Besides a from_chars error, the whole plain text must have been consumed for the value to
  // count.
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
    return std::nullopt;  // beyond the range of a double
  }
  // The sign is applied after conversion, so "-0" gives -0.0.
  return parts.negative ? -value : value;
}

}  // namespace

std::int16_t ToInt16(std::string_view text) { return ToWhole<std::int16_t>(text); }

std::int32_t ToInt32(std::string_view text) { return ToWhole<std::int32_t>(text); }

double ToDouble(std::string_view text) {
  const auto parts = Split(text);
  if (!parts) throw NotANumberError("not a number: \"" + std::string(text) + "\"");
  const auto value = PartsToDouble(*parts);
  if (!value) throw OutOfRangeError("number out of range: \"" + std::string(text) + "\"");
  return *value;
}

// Only the shape is checked: "99,999,999,999" counts as a number here, although ToInt32 throws for
// it.
bool IsNumber(std::string_view text) { return Split(text).has_value(); }

// Runs the same stages as ToInt32, with both kinds of failure folded into std::nullopt.
std::optional<std::int32_t> TryToInt32(std::string_view text) {
  const auto parts = Split(text);
  if (!parts) return std::nullopt;
  const auto value = RoundToWhole(*parts, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<double> TryToDouble(std::string_view text) {
  const auto parts = Split(text);
  if (!parts) return std::nullopt;
  return PartsToDouble(*parts);
}

}  // namespace ledgerdesk
