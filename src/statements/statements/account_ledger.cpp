#include "statements/account_ledger.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/account_kind.h"
#include "common/tax.h"
#include "statements/ledger_account_names.h"

namespace ledgerdesk {
namespace {

JournalSide BalanceSideOf(AccountKind kind) {
  return GrowsWithDebits(kind) ? JournalSide::Debit : JournalSide::Credit;
}

// The book's rate, read at the first listed side that needs it: an account
// without a "課税" side lists without a rate file, as in a fresh book before
// its rate is set.
class RateWhenNeeded {
 public:
  explicit RateWhenNeeded(const std::function<double()>& read) : read_(read) {}
  double operator()() {
    if (!rate_) rate_ = read_();
    return *rate_;
  }

 private:
  const std::function<double()>& read_;
  std::optional<double> rate_;
};

// The listed row of one journal side on the account.
LedgerRow LineRow(const AccountLedgerSources& s, int r, JournalSide side, RateWhenNeeded& taxRate) {
  const JournalLayout& j = s.journalLayout;
  const LedgerLayout& l = s.ledger;
  const bool debit = side == JournalSide::Debit;
  const auto cell = [&](int col) -> const std::string& { return s.journal.TextMatrix(r, col); };
  const auto at = [](int col) { return static_cast<std::size_t>(col); };

  LedgerRow row = EmptyLedgerRow(l);
  row[at(l.date)] = cell(j.entryDate);
  row[at(l.voucherNo)] = cell(j.voucherNo);
  row[at(l.otherAccount)] = cell(debit ? j.creditName : j.debitName);
  row[at(l.description)] = cell(j.description);
  std::string amount = cell(j.amount);
  if (l.taxClass >= 0) {
    const std::string& taxClass = cell(debit ? j.debitTaxClass : j.creditTaxClass);
    row[at(l.taxClass)] = taxClass;
    if (IsTaxable(taxClass)) amount = ShownYen(NetOfTaxOf(amount, taxRate()));
  }
  row[at(debit ? l.debit : l.credit)] = std::move(amount);
  row[at(debit ? l.credit : l.debit)] = std::string(kNoAmount);
  return row;
}

struct Opening {
  std::string text;
  std::int32_t value;
};

// The opening balance as the balance sheet holds it (last matching row); an
// empty cell, or no row for the code, opens at zero and stays shown empty.
// An account the sheet does not carry opens at zero.
Opening OpeningOf(const AccountLedgerSources& s, std::string_view codeText, AccountKind kind) {
  if (!OnBalanceSheet(kind)) return {"0", 0};
  const OpeningBalanceLayout& o = s.openingLayout;
  std::string text;
  for (int row = 1; row <= kLastAccountRow; ++row) {
    if (s.openingBalances.TextMatrix(row, o.left.code) == codeText) {
      text = s.openingBalances.TextMatrix(row, o.left.amount);
    } else if (s.openingBalances.TextMatrix(row, o.right.code) == codeText) {
      text = s.openingBalances.TextMatrix(row, o.right.amount);
    }
  }
  const std::int32_t value = OpeningBalanceOf(text);
  // A zero typed with a sign is shown as the zero it is.
  if (value == 0 && text.find('-') != std::string::npos) text = "0";
  return {std::move(text), value};
}

}  // namespace

LedgerListing BuildAccountLedger(const AccountLedgerSources& s, std::string_view codeText,
                                 const std::function<double()>& readTaxRate) {
  LedgerListing listing;
  listing.label = LedgerAccountName(s.chart, s.book, LedgerLookupNumber(codeText));
  listing.rows.push_back(EmptyLedgerRow(s.ledger));
  if (codeText.empty()) {
    // An empty code matches no account, not the journal's empty rows.
    listing.label = std::string(kLedgerCodeError);
    return listing;
  }
  const AccountKind kind = AccountKindOf(codeText);
  RateWhenNeeded taxRate(readTaxRate);

  const JournalLayout& j = s.journalLayout;
  for (int r = 1; r < s.journal.Rows(); ++r) {
    if (s.journal.TextMatrix(r, j.debitCode) == codeText) {
      listing.rows.push_back(LineRow(s, r, JournalSide::Debit, taxRate));
    }
    if (s.journal.TextMatrix(r, j.creditCode) == codeText) {
      listing.rows.push_back(LineRow(s, r, JournalSide::Credit, taxRate));
    }
  }
  SortLedgerRows(listing.rows, s.ledger);
  const Opening opening = OpeningOf(s, codeText, kind);
  BalanceLedgerRows(listing.rows, s.ledger, opening.text, opening.value, BalanceSideOf(kind));
  return listing;
}

}  // namespace ledgerdesk
