/*
 * Sums a journal grid's amounts per account code, reading every row from 1 on. Each row's debit
 * and credit sides are checked separately, so a row with the code on both sides counts on both.
 * Gross gives plain totals. Split keeps taxable sides, added net of tax at the rate, apart from
 * the rest. TaxParts sums only the tax part of taxable sides whose code the caller's predicate
 * accepts.
 */
#include "statements/annual/annual_journal_sums.h"

#include "common/errors.h"
#include "common/number_text.h"
#include "common/running_yen_sum.h"
#include "common/tax.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "setup/data_files.h"
#include "setup/grid_file.h"

namespace ledgerdesk {

SideSums AnnualJournalSums::Gross(std::string_view code) const {
  RunningYenSum d, c;
  // Without this, every row whose code cell is blank would match an empty code.
  if (code.empty()) return {};
  // Row 0 is left out of every scan.
  for (int r = 1; r < journal_.Rows(); ++r) {
    if (journal_.TextMatrix(r, layout_.debitCode) == code) d.AddAmountText(journal_.TextMatrix(r, layout_.amount));
    if (journal_.TextMatrix(r, layout_.creditCode) == code) c.AddAmountText(journal_.TextMatrix(r, layout_.amount));
  }
  return {d.Value(), c.Value()};
}

SplitSideSums AnnualJournalSums::Split(std::string_view code, double rate) const {
  RunningYenSum dt, dn, ct, cn;
  if (code.empty()) return {};
  for (int r = 1; r < journal_.Rows(); ++r) {
    const std::string& a = journal_.TextMatrix(r, layout_.amount);
    if (journal_.TextMatrix(r, layout_.debitCode) == code) {
      // A side counts once, either net of tax or gross, depending on its own tax class.
      if (IsTaxable(journal_.TextMatrix(r, layout_.debitTaxClass))) AddNetOfTax(dt, a, rate); else dn.AddAmountText(a);
    }
    if (journal_.TextMatrix(r, layout_.creditCode) == code) {
      if (IsTaxable(journal_.TextMatrix(r, layout_.creditTaxClass))) AddNetOfTax(ct, a, rate); else cn.AddAmountText(a);
    }
  }
  return {{dt.Value(), ct.Value()}, {dn.Value(), cn.Value()}};
}

SideSums AnnualJournalSums::TaxParts(const std::function<bool(std::int32_t)>& counts, double rate) const {
  RunningYenSum d, c;
  for (int r = 1; r < journal_.Rows(); ++r) {
    const std::string& a = journal_.TextMatrix(r, layout_.amount);
    // The predicate is asked only about taxable sides, because && stops at a non-taxable class.
    if (IsTaxable(journal_.TextMatrix(r, layout_.debitTaxClass)) && counts(ToInt32(journal_.TextMatrix(r, layout_.debitCode)))) AddTaxPart(d, a, rate);
    if (IsTaxable(journal_.TextMatrix(r, layout_.creditTaxClass)) && counts(ToInt32(journal_.TextMatrix(r, layout_.creditCode)))) AddTaxPart(c, a, rate);
  }
  return {d.Value(), c.Value()};
}

// Any book other than Plain gets Form24's grid.
const Grid& JournalGridOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<form2>().MSFlexGrid1;
  return app.screen<Form24>().MSFlexGrid1;
}

double ReadTaxRate(App& app) {
  const double rate = TaxRateFromPercentText(ReadOneLineFile(app.Path(data_files::kTaxRate)));
  // The negated test refuses a rate of -1 or below and also a NaN, which fails every comparison.
  if (!(1.0 + rate > 0.0)) throw OutOfRangeError("tax rate");
  return rate;
}

}  // namespace ledgerdesk
