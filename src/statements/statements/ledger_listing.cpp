#include "statements/ledger_listing.h"

#include <algorithm>
#include <cmath>

#include "common/amount_format.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "common/running_yen_sum.h"
#include "platform/cell_table.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kOpeningDescription = "開始残高";

// A computed amount is first cut to the digits a double shows.
constexpr int kShownDigits = 15;
constexpr double kDirectlyRoundedBelow = 1e12;
constexpr double kCloseToAHalf = 1e-3;

}  // namespace

LedgerRow EmptyLedgerRow(const LedgerLayout& layout) {
  return LedgerRow(static_cast<std::size_t>(layout.Cols()));
}

void SortLedgerRows(std::vector<LedgerRow>& rows, const LedgerLayout& layout) {
  // The grid's own order. Date and number nearly always decide, so only
  // their keys are made up front; rows that tie on both compare on.
  struct Keyed {
    GridSortKey date;
    GridSortKey number;
    LedgerRow* row;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(rows.size());
  for (LedgerRow& row : rows) {
    keyed.push_back({GridSortKeyOf(row[static_cast<std::size_t>(0)]),
                     GridSortKeyOf(row[static_cast<std::size_t>(1)]), &row});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    if (const int cmp = CompareGridSortKeys(a.date, b.date); cmp != 0) return cmp < 0;
    if (const int cmp = CompareGridSortKeys(a.number, b.number); cmp != 0) return cmp < 0;
    for (std::size_t col = 2; col < static_cast<std::size_t>(layout.Cols()); ++col) {
      const int cmp =
          CompareGridSortKeys(GridSortKeyOf((*a.row)[col]), GridSortKeyOf((*b.row)[col]));
      if (cmp != 0) return cmp < 0;
    }
    return false;
  });
  std::vector<LedgerRow> sorted;
  sorted.reserve(rows.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(*k.row));
  rows = std::move(sorted);
}

void BalanceLedgerRows(std::vector<LedgerRow>& rows, const LedgerLayout& layout,
                       const std::string& openingText, std::int32_t opening, JournalSide side) {
  const auto col = [](int c) { return static_cast<std::size_t>(c); };
  rows.front()[col(layout.description)] = std::string(kOpeningDescription);
  rows.front()[col(layout.balance)] = openingText;
  RunningYenSum balance(opening);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    LedgerRow& row = rows[r];
    const std::int64_t debit = ToInt32(row[col(layout.debit)]);
    const std::int64_t credit = ToInt32(row[col(layout.credit)]);
    balance.AddWhole(side == JournalSide::Debit ? debit - credit : credit - debit);
    row[col(layout.balance)] = AmountFormat(balance.Value());
  }
}

std::string ShownYen(double yen) {
  // Below 10^12 yen fifteen significant digits keep three decimals or more,
  // so cutting to them moves the value by less than a thousandth of a yen:
  // that can change the whole yen only of a value this close to a half, and
  // every other value rounds to the same yen at once, without the text.
  const double magnitude = std::fabs(yen);
  if (magnitude < kDirectlyRoundedBelow &&
      std::fabs(magnitude - std::floor(magnitude) - 0.5) > kCloseToAHalf) {
    return AmountFormatRounded(yen);
  }
  // Read back, fifteen digits land within a hair of the decimal they write,
  // in every rounding direction: a half stays that half, and nothing else
  // reaches one.
  return AmountFormatRounded(ToDouble(SignificantDigitsText(yen, kShownDigits)));
}

}  // namespace ledgerdesk
