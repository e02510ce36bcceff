#include "statements/tax_ledger.h"

#include <array>
#include <string>

#include "books/account_chart.h"
#include "common/account_kind.h"
#include "common/number_text.h"
#include "common/tax.h"

namespace ledgerdesk {
namespace {

// One kind of listed row: a side posted to the tax account, or a taxable side
// whose tax part the ledger collects.
enum class Entry { Direct, TaxPart };

struct Test {
  JournalSide side;
  Entry entry;
};

struct TaxLedgerRules {
  std::string_view caption;
  std::string account;
  JournalSide balanceSide;
  std::array<Test, 4> tests;  // in the order the rows are gathered
  TaxPartAccount collects;    // whose "課税" sides give a tax part
};

const TaxLedgerRules& RulesOf(TaxLedger ledger) {
  static const TaxLedgerRules input{"仮払消費税",
                                    std::to_string(kInputTaxAccountCode),
                                    JournalSide::Debit,
                                    {{{JournalSide::Debit, Entry::Direct},
                                      {JournalSide::Debit, Entry::TaxPart},
                                      {JournalSide::Credit, Entry::Direct},
                                      {JournalSide::Credit, Entry::TaxPart}}},
                                    TaxPartAccount::InputTax};
  static const TaxLedgerRules output{"仮受消費税",
                                     std::to_string(kOutputTaxAccountCode),
                                     JournalSide::Credit,
                                     {{{JournalSide::Credit, Entry::Direct},
                                       {JournalSide::Credit, Entry::TaxPart},
                                       {JournalSide::Debit, Entry::Direct},
                                       {JournalSide::Debit, Entry::TaxPart}}},
                                     TaxPartAccount::OutputTax};
  return ledger == TaxLedger::InputTax ? input : output;
}

}  // namespace

LedgerListing BuildTaxLedger(TaxLedger ledger, const CellTable& journal, const JournalLayout& j,
                             const LedgerLayout& l, double taxRate) {
  const TaxLedgerRules& rules = RulesOf(ledger);
  const auto at = [](int col) { return static_cast<std::size_t>(col); };
  LedgerListing listing;
  listing.label = std::string(rules.caption);
  listing.rows.push_back(EmptyLedgerRow(l));
  for (const Test& test : rules.tests) {
    const bool debit = test.side == JournalSide::Debit;
    const int codeCol = debit ? j.debitCode : j.creditCode;
    const int classCol = debit ? j.debitTaxClass : j.creditTaxClass;
    for (int r = 1; r < journal.Rows(); ++r) {
      const std::string& code = journal.TextMatrix(r, codeCol);
      const bool direct = test.entry == Entry::Direct;
      if (direct ? code != rules.account
                 : !(IsTaxable(journal.TextMatrix(r, classCol)) &&
                     TaxPartAccountOf(code) == rules.collects)) {
        continue;
      }
      const std::string& amount = journal.TextMatrix(r, j.amount);
      LedgerRow row = EmptyLedgerRow(l);
      row[at(l.date)] = journal.TextMatrix(r, j.entryDate);
      row[at(l.voucherNo)] = journal.TextMatrix(r, j.voucherNo);
      // A posting names the account on the other side; a tax part the
      // taxed account itself.
      const int ownName = debit ? j.debitName : j.creditName;
      const int otherName = debit ? j.creditName : j.debitName;
      row[at(l.otherAccount)] = journal.TextMatrix(r, direct ? otherName : ownName);
      row[at(l.description)] = journal.TextMatrix(r, j.description);
      row[at(debit ? l.debit : l.credit)] =
          ShownYen(direct ? ToDouble(amount) : TaxPartOf(amount, taxRate));
      row[at(debit ? l.credit : l.debit)] = std::string(kNoAmount);
      listing.rows.push_back(std::move(row));
    }
  }
  if (listing.rows.size() == 1) return listing;
  SortLedgerRows(listing.rows, l);
  BalanceLedgerRows(listing.rows, l, "0", 0, rules.balanceSide);
  return listing;
}

}  // namespace ledgerdesk
