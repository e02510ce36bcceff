#include "books/tax_rate_file.h"

#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "common/errors.h"
#include "common/tax.h"
#include "platform/text_file.h"

namespace ledgerdesk {

double ReadTaxRate(const std::filesystem::path& rateFile) {
  std::error_code error;
  // No file is a rate never set on the menu, as an empty one is: the rate
  // the user has still to give, not a file the system failed to read.
  if (!std::filesystem::exists(rateFile, error)) {
    throw NotANumberError("the rate file is missing: " + rateFile.string());
  }
  const std::vector<std::string> lines = ReadTextLines(rateFile);
  if (lines.empty() || lines.front().empty()) {
    throw NotANumberError("the rate file holds no rate: " + rateFile.string());
  }
  const double rate = TaxRateFromPercentText(lines.front());
  if (!std::isfinite(rate) || !(1.0 + rate > 0.0)) {
    throw OutOfRangeError("the rate leaves no net amount: " + lines.front());
  }
  return rate;
}

}  // namespace ledgerdesk
