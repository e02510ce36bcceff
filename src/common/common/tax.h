#pragma once

#include <array>
#include <string_view>

#include "common/running_yen_sum.h"

namespace ledgerdesk {

// The consumption-tax class of a taxed-book account or journal side. The empty
// text is a class too: registered or stored with nothing chosen. Only a side
// whose class is exactly "課税" is split into net amount and tax.
inline constexpr std::string_view kTaxable = "課税";
inline constexpr std::string_view kTaxExempt = "非課税";
inline constexpr std::string_view kZeroRated = "免税";
inline constexpr std::string_view kNotSubjectToTax = "不課税";

// The class lists' items, in the order the screens show them.
inline constexpr std::array<std::string_view, 4> kTaxClasses = {kTaxable, kTaxExempt,
                                                                 kZeroRated, kNotSubjectToTax};

// Exact comparison, character for character: "課税 " is not taxable.
inline bool IsTaxable(std::string_view taxClass) { return taxClass == kTaxable; }

// The rate file's first line, a percent as typed ("8"), as a fraction (0.08).
// NotANumberError for an empty line or "8%". No range check.
double TaxRateFromPercentText(std::string_view percentText);

// The steps that add one taxable journal side to a running total, in double
// precision: NetOfTax adds amount / (1 + rate), TaxPart adds
// amount - amount / (1 + rate). A divisor of zero or a non-finite result is an
// OverflowError; the total is rounded (halves to even) after every side.
void AddNetOfTax(RunningYenSum& total, std::string_view amountText, double taxRate);
void AddTaxPart(RunningYenSum& total, std::string_view amountText, double taxRate);

// The same steps for an amount already read from its text (a statement's
// journal view converts each amount cell once per press).
void AddNetOfTax(RunningYenSum& total, double amount, double taxRate);
void AddTaxPart(RunningYenSum& total, double amount, double taxRate);

// The tax part of one amount, not summed (the tax ledgers show it line by line).
double TaxPartOf(double amount, double taxRate);

// The net amount of one amount, not summed (the taxed account ledger shows it
// line by line).
double NetOfTaxOf(double amount, double taxRate);

}  // namespace ledgerdesk
