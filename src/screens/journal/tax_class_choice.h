#pragma once

#include <optional>
#include <string>

#include "books/account_chart.h"
#include "controls/controls.h"

namespace ledgerdesk {

// How one side of a taxed line gets its class: the account table decides
// where the chart says so, and the side's class list then shows that class
// (no item when the table's class is none of the list's items, so an
// account registered without a class gives a line without one); elsewhere
// the user's selection in the list counts.
struct SideClass {
  int listIndex;      // what the list shows once the line is stored
  std::string text;   // what the line's class cell holds
};

SideClass ChooseSideClass(const AccountChart& chart, const std::optional<int>& account,
                          JournalSide side, const ListBox& list);

}  // namespace ledgerdesk
