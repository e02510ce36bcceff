/*
 * Picks one side's tax class: the chart's class when the account has one, otherwise the list's
 * current selection; an index below zero gives empty text.
 */
#include "journal/tax_class_choice.h"

#include "journal/journal_entry.h"

namespace ledgerdesk {

SideClass ChooseSideClass(const AccountChart& chart, const std::optional<int>& account,
                          JournalSide side, const ListBox& list) {
  int index = list.ListIndex();
  if (account) {
    if (const auto accountClass = chart.TaxClass(*account, side)) {
      index = ListIndexOf(list, *accountClass);
    }
  }
  return SideClass{index, index < 0 ? std::string() : list.List(index)};
}

}  // namespace ledgerdesk
