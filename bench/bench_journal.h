#pragma once

#include <array>
#include <string>

#include "books/book.h"
#include "books/journal_layout.h"
#include "common/amount_format.h"
#include "platform/cell_table.h"
#include "support/journal_builder.h"

namespace ledgerdesk::bench {

// Fills entry rows 1 .. entries the way registration fills them.
inline void FillJournal(CellTable& grid, const JournalLayout& layout, int entries) {
  const Book book = layout.book;
  for (int r = 1; r <= entries; ++r) {
    testing::PostNamedLine(grid, book, r,
                           {.date = std::to_string(101 + (r % 12) * 100),
                            .debit = "760",
                            .credit = "110",
                            .amount = AmountFormat(1000 + r * 37),
                            .debitClass = "課税",
                            .creditClass = "不課税",
                            .debitName = "修繕費",
                            .creditName = "普通預金",
                            .description = "給湯器交換工事　第" + std::to_string(r) + "号室"});
  }
}

// A debit and a credit code that a filled journal line posts to.
struct CodePair {
  const char* debit;
  const char* credit;
};

// Fills every entry row, line r posting to pairs[r % pairs.size()], dated
// all year round; in the taxed book every fourth side is not taxable.
template <std::size_t N>
void FillJournalWith(CellTable& grid, const JournalLayout& layout,
                     const std::array<CodePair, N>& pairs) {
  const Book book = layout.book;
  for (int r = 1; r <= kLastVoucherNo; ++r) {
    const CodePair& pair = pairs[static_cast<std::size_t>(r) % N];
    const char* taxClass = r % 4 == 0 ? "非課税" : "課税";
    testing::PostNamedLine(grid, book, r,
                           {.date = std::to_string(101 + (r % 12) * 100 + r % 28),
                            .debit = pair.debit,
                            .credit = pair.credit,
                            .amount = AmountFormat(1000 + (r * 7919) % 250000),
                            .debitClass = taxClass,
                            .creditClass = taxClass,
                            .debitName = "科目",
                            .creditName = "科目",
                            .description = "第" + std::to_string(r) + "号室"});
  }
}

// Rent, key money, expenses, purchases of fittings, loan repayments and
// owner's drawings against the bank and cash accounts.
inline void FillLandlordJournal(CellTable& grid, const JournalLayout& layout) {
  static constexpr std::array<CodePair, 16> kPairs = {{
      {"110", "700"}, {"110", "700"}, {"100", "710"}, {"110", "720"},
      {"740", "110"}, {"750", "110"}, {"760", "100"}, {"770", "200"},
      {"780", "110"}, {"790", "110"}, {"810", "100"}, {"860", "110"},
      {"210", "110"}, {"400", "110"}, {"330", "110"}, {"110", "610"},
  }};
  FillJournalWith(grid, layout, kPairs);
}

// A year of a landlord's lines that reaches every row of the sheet: rent and
// key money into the bank, expenses, purchases of buildings, fittings and
// the user's own assets, loans taken and repaid, deposits, the owner's
// money in and out, and a few lines posted straight to the tax accounts; in
// the taxed book every fourth side is not taxable.
inline void FillBalanceSheetYear(CellTable& grid, const JournalLayout& layout) {
  static constexpr std::array<CodePair, 24> kPairs = {{
      {"110", "700"}, {"110", "700"}, {"100", "710"}, {"110", "720"}, {"740", "110"},
      {"760", "100"}, {"790", "110"}, {"200", "110"}, {"210", "110"}, {"240", "100"},
      {"270", "110"}, {"300", "110"}, {"110", "400"}, {"400", "110"}, {"410", "110"},
      {"110", "420"}, {"330", "110"}, {"110", "610"}, {"120", "110"}, {"150", "700"},
      {"280", "110"}, {"110", "430"}, {"110", "500"}, {"180", "100"},
  }};
  FillJournalWith(grid, layout, kPairs);
}

}  // namespace ledgerdesk::bench
