#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/month_day.h"

namespace ledgerdesk {

// What the monthly profit and loss of a book hands to its monthly balance
// sheet: each month's pre-deduction income (line 21) exactly as the
// statement showed it ("1,234,567", "-80", "0"), or none while that month's
// button was never pressed, a state of its own that the balance sheet
// refuses. Nothing clears a month: it keeps the text of the last press of
// its month, even when the journal changes afterwards.
struct MonthIncomes {
  std::array<std::optional<std::string>, kMonthsInYear> incomes{};

  // Month 1 .. 12; any other month is a ProgrammingError.
  const std::optional<std::string>& Of(int month) const;
  // The same incomes with the month's replaced.
  MonthIncomes With(int month, std::string income) const;

  friend bool operator==(const MonthIncomes&, const MonthIncomes&) = default;
};

}  // namespace ledgerdesk
