#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/journal_side.h"
#include "statements/ledger_layout.h"

namespace ledgerdesk {

// One listed row of a ledger: a cell text per grid column.
using LedgerRow = std::vector<std::string>;

// A whole listing as a press computes it before the screen shows any of it:
// the rows below the header (the first is the opening row) and the text for
// the name label, if the press sets one.
struct LedgerListing {
  std::vector<LedgerRow> rows;
  std::optional<std::string> label;
};

// What a listed row shows in the amount column of the side it is not on.
inline constexpr std::string_view kNoAmount = "0";

// An empty row of the layout's width.
LedgerRow EmptyLedgerRow(const LedgerLayout& layout);

// Sorts the rows as the ledger grid sorts: column by column from the first,
// cells compared as numbers when both read as numbers, otherwise as text, an
// empty cell before any value. So the rows come in date order, one date's rows
// by entry number, and the empty opening row first.
void SortLedgerRows(std::vector<LedgerRow>& rows, const LedgerLayout& layout);

// Turns the first row into the opening row ("開始残高" and the balance text as
// given) and gives every later row its running balance from `opening`, each
// computed from the amounts as the rows show them. Throws NotANumberError for
// an amount that does not read as a number and OverflowError for a balance
// that leaves 32 bits.
void BalanceLedgerRows(std::vector<LedgerRow>& rows, const LedgerLayout& layout,
                       const std::string& openingText, std::int32_t opening, JournalSide side);

// A whole yen amount as a ledger shows a computed one (a net amount, a tax
// part): to 15 significant digits, then to the nearest yen, halves away from
// zero, in "##,###,##0"; never "-0".
std::string ShownYen(double yen);

}  // namespace ledgerdesk
