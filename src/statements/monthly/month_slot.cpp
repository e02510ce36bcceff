/*
 * Holds one income slot per month and maps months 1-12 onto them. Each slot keeps the handed-over
 * text and mirrors it on its label. A month outside 1-12 throws ProgrammingError instead of
 * indexing past the array.
 */
#include "statements/monthly/month_slot.h"

#include <utility>

#include "common/errors.h"

namespace ledgerdesk {
namespace {

std::size_t IndexOf(int month) {
  if (month < 1 || month > kMonthsInYear) {
    throw ProgrammingError("no month " + std::to_string(month));
  }
  // For example, month 1 maps to index 0 and month 12 to index 11.
  return static_cast<std::size_t>(month - 1);
}

}  // namespace

void MonthSlot::HandOver(std::string incomeText) {
  // The caption is set before the move, because the move may leave incomeText empty.
  label_->setCaption(incomeText);
  income_ = std::move(incomeText);
}

MonthSlots::MonthSlots(const std::array<Label*, kMonthsInYear>& labels)
    : slots_{MonthSlot(*labels[0]), MonthSlot(*labels[1]), MonthSlot(*labels[2]),
             MonthSlot(*labels[3]), MonthSlot(*labels[4]), MonthSlot(*labels[5]),
             MonthSlot(*labels[6]), MonthSlot(*labels[7]), MonthSlot(*labels[8]),
             MonthSlot(*labels[9]), MonthSlot(*labels[10]), MonthSlot(*labels[11])} {}

MonthSlot& MonthSlots::Month(int month) { return slots_[IndexOf(month)]; }
const MonthSlot& MonthSlots::Month(int month) const { return slots_[IndexOf(month)]; }

}  // namespace ledgerdesk
