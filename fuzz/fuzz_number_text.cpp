// Reading text as a number, and the texts made from numbers, on arbitrary
// bytes.
//
// Checked: IsNumber, ToDouble and TryToDouble agree; ToInt16, ToInt32 and
// TryToInt32 agree with them and with one another, throw only
// NotANumberError (exactly for a text that is no number) or OutOfRangeError,
// and round to within half a yen of the double; blanks around a text change
// nothing; the amount formats read back as the value they show; a code text
// is an account code exactly when its table row gives it back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/account_code.h"
#include "common/amount_format.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

// A conversion's outcome: the value, or which documented error it threw.
enum class Outcome { Value, NotANumber, OutOfRange };

template <typename T>
struct Result {
  Outcome outcome = Outcome::Value;
  T value{};
};

template <typename T, typename Convert>
Result<T> Attempt(const char* name, Convert convert) {
  try {
    return {Outcome::Value, convert()};
  } catch (const NotANumberError&) {
    return {Outcome::NotANumber, T{}};
  } catch (const OutOfRangeError&) {
    return {Outcome::OutOfRange, T{}};
  } catch (const std::exception& error) {
    Fail(std::string(name) + " threw an undocumented error: " + error.what());
  }
}

void CheckNumber(std::string_view text) {
  const bool number = IsNumber(text);
  const auto asDouble = Attempt<double>("ToDouble", [&] { return ToDouble(text); });
  const auto asInt32 = Attempt<std::int32_t>("ToInt32", [&] { return ToInt32(text); });
  const auto asInt16 = Attempt<std::int16_t>("ToInt16", [&] { return ToInt16(text); });
  const std::optional<double> tryDouble = TryToDouble(text);
  const std::optional<std::int32_t> tryInt32 = TryToInt32(text);

  for (Outcome outcome : {asDouble.outcome, asInt32.outcome, asInt16.outcome}) {
    if ((outcome == Outcome::NotANumber) == number) {
      Fail("IsNumber and a conversion disagree on whether the text is a number");
    }
  }
  if (tryDouble.has_value() != (asDouble.outcome == Outcome::Value) ||
      (tryDouble && *tryDouble != asDouble.value)) {
    Fail("TryToDouble and ToDouble disagree");
  }
  if (tryInt32.has_value() != (asInt32.outcome == Outcome::Value) ||
      (tryInt32 && *tryInt32 != asInt32.value)) {
    Fail("TryToInt32 and ToInt32 disagree");
  }
  if (number && asDouble.outcome == Outcome::Value && !std::isfinite(asDouble.value)) {
    Fail("ToDouble gave a value that is not finite");
  }

  // The whole numbers against each other and against the double.
  if (asInt16.outcome == Outcome::Value &&
      (asInt32.outcome != Outcome::Value || asInt32.value != asInt16.value)) {
    Fail("ToInt16 and ToInt32 disagree");
  }
  if (asInt32.outcome == Outcome::Value) {
    const bool fits16 = asInt32.value >= std::numeric_limits<std::int16_t>::min() &&
                        asInt32.value <= std::numeric_limits<std::int16_t>::max();
    if (fits16 != (asInt16.outcome == Outcome::Value)) Fail("ToInt16 refused a 16-bit value");
    if (asDouble.outcome != Outcome::Value ||
        std::fabs(asDouble.value - asInt32.value) > 0.5 + 1e-9 * std::fabs(asDouble.value)) {
      Fail("ToInt32 is more than half a yen from ToDouble");
    }
    if (ToInt32(AmountFormat(asInt32.value)) != asInt32.value) {
      Fail("AmountFormat does not read back as its value");
    }
  }
  if (asInt32.outcome == Outcome::OutOfRange && asDouble.outcome == Outcome::Value &&
      std::fabs(asDouble.value) < 2147483647.0) {
    Fail("ToInt32 refused a value within 32 bits");
  }

  if (asDouble.outcome == Outcome::Value) {
    const double value = asDouble.value;
    try {
      const std::string shown = AmountFormatRounded(value);
      if (std::fabs(value) > 9.0e18) Fail("AmountFormatRounded showed an amount beyond its range");
      if (std::fabs(value) < 9.0e15 && ToDouble(shown) != std::round(value)) {
        Fail("AmountFormatRounded does not read back as the rounded value");
      }
    } catch (const OverflowError&) {
      if (std::fabs(value) <= 9.0e18) Fail("AmountFormatRounded refused an amount in range");
    }
  }

  if (IsNumber(" " + std::string(text) + "  ") != number) Fail("blanks around changed IsNumber");
}

void CheckAccountCode(std::string_view text) {
  const std::optional<AccountRow> row = RowOfAccountCode(text);
  if (row) {
    if (AccountCodeOfRow(row->table, row->row) != text) Fail("a code's row gives another code");
    return;
  }
  for (const auto& [table, rows] : {std::pair{AccountTable::BalanceSheetLeft, kBalanceSheetRows},
                                    std::pair{AccountTable::BalanceSheetRight, kBalanceSheetRows},
                                    std::pair{AccountTable::ProfitAndLoss, kProfitAndLossRows}}) {
    for (int r = 1; r <= rows; ++r) {
      if (AccountCodeOfRow(table, r) == text) Fail("a row's code is not read as a code");
    }
  }
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ledgerdesk::fuzz::CheckNumber(text);
  ledgerdesk::fuzz::CheckAccountCode(text);
  return 0;
}
