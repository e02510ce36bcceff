#include "statements/account_ledger.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/account_kind.h"
#include "common/tax.h"
#include "statements/journal_view.h"
#include "statements/ledger_account_names.h"

namespace ledgerdesk {
namespace {

// The book's rate, read at the first listed side that needs it: an account
// without a "課税" side lists without a rate file, as in a fresh book before
// its rate is set.
class RateWhenNeeded {
 public:
  explicit RateWhenNeeded(const std::function<double()>& read) : read_(read) {}
  double operator()() {
    if (!asked_) {
      rate_ = read_();
      asked_ = true;
    }
    return rate_;
  }

 private:
  const std::function<double()>& read_;
  bool asked_ = false;
  double rate_ = 0.0;
};

// The listed row of one side of a journal entry on the account: its cells as
// typed, but a "課税" side of the taxed book net of tax.
LedgerRow LineRow(const LedgerLayout& l, const JournalView& journal, const JournalEntry& entry,
                  JournalSide side, RateWhenNeeded& taxRate) {
  const JournalEntryTexts texts = journal.TextsOf(entry);
  const bool debit = side == JournalSide::Debit;
  const auto at = [](int col) { return static_cast<std::size_t>(col); };

  LedgerRow row = EmptyLedgerRow(l);
  row[at(l.date)] = texts.date;
  row[at(l.voucherNo)] = texts.voucherNo;
  row[at(l.otherAccount)] = texts.Name(OtherSide(side));
  row[at(l.description)] = texts.description;
  std::string amount(texts.amount);
  if (l.taxClass >= 0) {
    row[at(l.taxClass)] = texts.TaxClass(side);
    if (entry.IsTaxable(side)) {
      // The rate before the amount: a rate that cannot be used is what the
      // press says first.
      const double rate = taxRate();
      amount = ShownYen(NetOfTaxOf(entry.Amount(), rate));
    }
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

  const std::shared_ptr<const JournalView> journal =
      CurrentJournalView(s.journal, s.journalLayout);
  if (const std::optional<CodeId> code = journal->FindCode(codeText)) {
    for (const JournalEntry& entry : journal->Entries()) {
      for (const JournalSide side : {JournalSide::Debit, JournalSide::Credit}) {
        if (entry.Code(side) == *code) {
          listing.rows.push_back(LineRow(s.ledger, *journal, entry, side, taxRate));
        }
      }
    }
  }
  SortLedgerRows(listing.rows, s.ledger);
  const Opening opening = OpeningOf(s, codeText, kind);
  BalanceLedgerRows(listing.rows, s.ledger, opening.text, opening.value, BalanceGrowsOn(kind));
  return listing;
}

}  // namespace ledgerdesk
