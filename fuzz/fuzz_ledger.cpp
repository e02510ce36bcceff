// The account ledger (and in the taxed book the input-tax and output-tax
// ledgers) of a book whose files are the input (see support/fuzz_book.h),
// listed from the book's state as the ledger screens' buttons list them. The
// detail byte picks the code typed into the code box from every account code
// and a few that name no account; in the taxed book choice bits 2-3 pick what
// is listed: the account, the input-tax ledger, the output-tax ledger, or the
// account and then the input-tax ledger.
//
// Checked: only the refusals of the LedgerError family escape; every listed
// row has a cell for each column; the rows under the opening row come in
// date order, one date's rows by entry number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "books/account_tables.h"
#include "common/account_code.h"
#include "platform/cell_table.h"
#include "statements/book_statements.h"
#include "statements/ledger_layout.h"
#include "statements/statement_parts.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

const std::vector<std::string>& TypedCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all = {"", "abc", "1000", "010", " 100", "100 ", "1,00", "１００"};
    for (int row = 1; row <= kBalanceSheetRows; ++row) {
      all.push_back(AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
      all.push_back(AccountCodeOfRow(AccountTable::BalanceSheetRight, row));
    }
    for (int row = 1; row <= kProfitAndLossRows; ++row) {
      all.push_back(AccountCodeOfRow(AccountTable::ProfitAndLoss, row));
    }
    return all;
  }();
  return codes;
}

void CheckListing(const LedgerListing& listing, const LedgerLayout& layout, const char* what) {
  for (const LedgerRow& row : listing.rows) {
    if (row.size() != static_cast<std::size_t>(layout.Cols())) {
      Fail(std::string(what) + ": a row without a cell for each column");
    }
  }
  for (std::size_t i = 2; i < listing.rows.size(); ++i) {
    const LedgerRow& before = listing.rows[i - 1];
    const LedgerRow& row = listing.rows[i];
    const auto at = [](int col) { return static_cast<std::size_t>(col); };
    int order = CompareGridSortKeys(GridSortKeyOf(before[at(layout.date)]),
                                    GridSortKeyOf(row[at(layout.date)]));
    if (order == 0) {
      order = CompareGridSortKeys(GridSortKeyOf(before[at(layout.voucherNo)]),
                                  GridSortKeyOf(row[at(layout.voucherNo)]));
    }
    if (order > 0) Fail(std::string(what) + ": rows out of date order");
  }
}

void Run(const BookInput& input) {
  const FuzzBook book(input);
  const LedgerLayout& layout = StatementPartsOf(book.book()).ledger;
  const std::string& code = TypedCodes()[input.detail % TypedCodes().size()];

  const int listed = book.book() == Book::Plain ? 0 : (input.choice >> 2) & 3;
  LedgerListing listing;
  if (listed == 0 || listed == 3) {
    if (Computes("the account's ledger",
                 [&] { listing = AccountLedgerListing(book.state, code, book.Rate()); })) {
      CheckListing(listing, layout, "the account's ledger");
    }
  }
  if (listed == 0) return;
  const TaxLedger ledger = listed == 2 ? TaxLedger::OutputTax : TaxLedger::InputTax;
  if (Computes("a tax ledger",
               [&] { listing = TaxLedgerListing(book.state, ledger, book.Rate()); })) {
    CheckListing(listing, layout, "a tax ledger");
  }
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
