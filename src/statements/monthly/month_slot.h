#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/month_day.h"
#include "platform/controls.h"

namespace ledgerdesk {

// One month's pre-deduction income (line 21 of the monthly profit and loss)
// as the month button of the monthly profit and loss handed it to the
// balance sheet of its book. Until that button is pressed the month is
// "not computed", a state of its own: the balance sheet refuses such a month
// instead of reading its hidden label's design caption ("Label6") as a
// figure.
//
// The slot mirrors its text on its hidden label, which keeps its own name as
// caption while the month is not computed. Nothing clears a slot: it keeps
// the text of the last press of its month, even when the journal changes
// afterwards.
class MonthSlot {
 public:
  explicit MonthSlot(Label& label) : label_(&label) {}

  // The income text exactly as the statement showed it ("1,234,567", "-80",
  // "0"), or std::nullopt while the month has not been computed.
  const std::optional<std::string>& IncomeText() const { return income_; }
  bool IsComputed() const { return income_.has_value(); }

  // The month button's hand-over: replaces the text and shows it on the label.
  void HandOver(std::string incomeText);

 private:
  Label* label_;
  std::optional<std::string> income_;
};

// The twelve slots of a monthly balance sheet, January first.
class MonthSlots {
 public:
  explicit MonthSlots(const std::array<Label*, kMonthsInYear>& labels);

  // Month 1 .. 12; any other month is a ProgrammingError.
  MonthSlot& Month(int month);
  const MonthSlot& Month(int month) const;

 private:
  std::array<MonthSlot, kMonthsInYear> slots_;
};

}  // namespace ledgerdesk
