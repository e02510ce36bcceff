/*
 * Keeps each month's income text in a fixed array indexed by month minus one, with changes made on
 * copies.
 */
#include "books/month_incomes.h"

#include <utility>

#include "common/errors.h"

namespace ledgerdesk {
namespace {

std::size_t IndexOf(int month) {
  // Month 1 maps to index 0 and month 12 to index 11; any other value is the caller's error.
  if (month < 1 || month > kMonthsInYear) {
    throw ProgrammingError("no month " + std::to_string(month));
  }
  return static_cast<std::size_t>(month - 1);
}

}  // namespace

const std::optional<std::string>& MonthIncomes::Of(int month) const {
  return incomes[IndexOf(month)];
}

MonthIncomes MonthIncomes::With(int month, std::string income) const {
  MonthIncomes changed = *this;
  changed.incomes[IndexOf(month)] = std::move(income);
  return changed;
}

}  // namespace ledgerdesk
