#pragma once

#include <filesystem>
#include <string_view>

namespace ledgerdesk {

// ReadTaxRate: the taxed book's TaxRate, read anew at every press of a taxed
// compute button before anything else, from the first line of the rate file
// c:\hinoki\data03zei.txt (the percent as typed on the taxed menu: "8" gives
// 0.08). Later lines are ignored. 0, negative rates and rates of 100 or more
// are used as given.
//
// Refused, each with an error of the LedgerError family, so that the press
// changes nothing:
//   the file cannot be read                      FileError
//   it is missing (a rate never set)             TaxRateNotSetError
//   it is empty, or its first line is empty       TaxRateNotSetError
//   the first line is not a number ("8%", "８")   TaxRateNotSetError
//   1 + rate <= 0 (no divisor for NetOfTax)       TaxRateNotSetError
double ReadTaxRate(const std::filesystem::path& rateFile);

// The same rules for a rate file's text already read (ReadText); `source`
// names the file in the errors.
double TaxRateOfText(std::string_view rateFileText, std::string_view source);

}  // namespace ledgerdesk
