#include "books/tax_rate_file.h"

#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "common/errors.h"
#include "common/tax.h"
#include "platform/text_file.h"

namespace ledgerdesk {

double ReadTaxRate(const std::filesystem::path& rateFile) {
  std::error_code error;
  // No file is a rate never set on the menu, as an empty one is: the rate
  // the user has still to give, not a file the system failed to read.
  if (!std::filesystem::exists(rateFile, error)) {
    throw TaxRateNotSetError("the rate file is missing: " + rateFile.string());
  }
  return TaxRateOfText(ReadText(rateFile), rateFile.string());
}

double TaxRateOfText(std::string_view rateFileText, std::string_view source) {
  std::optional<std::string_view> firstLine;
  ForEachLine(rateFileText, [&firstLine](std::string_view line) {
    if (!firstLine) firstLine = line;
  });
  if (!firstLine || firstLine->empty()) {
    throw TaxRateNotSetError("the rate file holds no rate: " + std::string(source));
  }
  double rate = 0.0;
  try {
    rate = TaxRateFromPercentText(*firstLine);
  } catch (const LedgerError&) {
    throw TaxRateNotSetError("the rate file's line is no number: " + std::string(*firstLine));
  }
  if (!std::isfinite(rate) || !(1.0 + rate > 0.0)) {
    throw TaxRateNotSetError("the rate leaves no net amount: " + std::string(*firstLine));
  }
  return rate;
}

}  // namespace ledgerdesk
