#include "statements/tax_ledger.h"

#include <memory>
#include <string>

#include "common/tax.h"
#include "statements/journal_view.h"
#include "statements/tax_account_sides.h"

namespace ledgerdesk {
namespace {

struct TaxLedgerRules {
  std::string_view caption;
  TaxPartAccount account;
};

TaxLedgerRules RulesOf(TaxLedger ledger) {
  return ledger == TaxLedger::InputTax
             ? TaxLedgerRules{"仮払消費税", TaxPartAccount::InputTax}
             : TaxLedgerRules{"仮受消費税", TaxPartAccount::OutputTax};
}

// One kind of listed row: the sides of one side of the journal posted to the
// tax account, or those that give it their tax part.
struct Gathering {
  JournalSide side;
  bool posted;
};

}  // namespace

LedgerListing BuildTaxLedger(TaxLedger ledger, const CellTable& journalCells,
                             const JournalLayout& journalLayout, const LedgerLayout& l,
                             double taxRate) {
  const TaxLedgerRules rules = RulesOf(ledger);
  const std::shared_ptr<const JournalView> journal =
      CurrentJournalView(journalCells, journalLayout);
  const TaxAccountSides tax(*journal, rules.account);
  const JournalSide grows = tax.Grows();
  const JournalSide shrinks = OtherSide(grows);
  const auto at = [](int col) { return static_cast<std::size_t>(col); };

  LedgerListing listing;
  listing.label = std::string(rules.caption);
  listing.rows.push_back(EmptyLedgerRow(l));
  // Gathered in this order; the sort keeps it among rows of one date and
  // number.
  for (const Gathering g : {Gathering{grows, true}, Gathering{grows, false},
                            Gathering{shrinks, true}, Gathering{shrinks, false}}) {
    const bool debit = g.side == JournalSide::Debit;
    for (const JournalEntry& entry : journal->Entries()) {
      if (!(g.posted ? tax.Posted(entry, g.side) : tax.GivesTaxPart(entry, g.side))) continue;
      const JournalEntryTexts texts = journal->TextsOf(entry);
      LedgerRow row = EmptyLedgerRow(l);
      row[at(l.date)] = texts.date;
      row[at(l.voucherNo)] = texts.voucherNo;
      // A posting names the account on the other side; a tax part the
      // taxed account itself.
      row[at(l.otherAccount)] = texts.Name(g.posted ? OtherSide(g.side) : g.side);
      row[at(l.description)] = texts.description;
      row[at(debit ? l.debit : l.credit)] =
          ShownYen(g.posted ? entry.Amount() : TaxPartOf(entry.Amount(), taxRate));
      row[at(debit ? l.credit : l.debit)] = std::string(kNoAmount);
      listing.rows.push_back(std::move(row));
    }
  }
  if (listing.rows.size() == 1) return listing;
  SortLedgerRows(listing.rows, l);
  BalanceLedgerRows(listing.rows, l, "0", 0, grows);
  return listing;
}

}  // namespace ledgerdesk
