/*
 * Splits a taxable amount into net amount and tax in double precision. NetOf divides by 1 + rate,
 * the tax part is the amount minus the net, and the Add forms pass either value to
 * RunningYenSum::AddValue for rounding and range checks.
 */
#include "common/tax.h"

#include <cmath>

#include "common/errors.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

double Divisor(double taxRate) {
  const double divisor = 1.0 + taxRate;
  // A rate of exactly -1 gives a zero divisor, which is thrown here rather than divided by.
  if (divisor == 0.0 || !std::isfinite(divisor)) {
    throw OverflowError("tax rate gives no divisor");
  }
  return divisor;
}

double NetOf(double amount, double taxRate) {
  const double net = amount / Divisor(taxRate);
  if (!std::isfinite(net)) throw OverflowError("net of tax is not a finite number");
  return net;
}

}  // namespace

double TaxRateFromPercentText(std::string_view percentText) {
  return ToDouble(percentText) / 100.0;
}

void AddNetOfTax(RunningYenSum& total, double amount, double taxRate) {
  total.AddValue(NetOf(amount, taxRate));
}

void AddNetOfTax(RunningYenSum& total, std::string_view amountText, double taxRate) {
  // The text is read before anything is added, so an amount that cannot be read throws while the
  // total is still untouched.
  AddNetOfTax(total, ToDouble(amountText), taxRate);
}

// An amount of 1080 at rate 0.08 has a net of 1000, so its tax part is 80.
double TaxPartOf(double amount, double taxRate) { return amount - NetOf(amount, taxRate); }

double NetOfTaxOf(double amount, double taxRate) { return NetOf(amount, taxRate); }

void AddTaxPart(RunningYenSum& total, double amount, double taxRate) {
  total.AddValue(amount - NetOf(amount, taxRate));
}

void AddTaxPart(RunningYenSum& total, std::string_view amountText, double taxRate) {
  AddTaxPart(total, ToDouble(amountText), taxRate);
}

}  // namespace ledgerdesk
