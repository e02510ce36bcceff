#pragma once

// The tests' one way to ask which screens are shown and to pick a list item
// by its text.

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "controls/controls.h"

namespace ledgerdesk::testing {

// The names of the visible screens, in the order the App created them.
inline std::vector<std::string> Shown(const App& app) {
  std::vector<std::string> names;
  for (const Form* screen : app.Screens()) {
    if (screen->Visible()) names.push_back(screen->Name());
  }
  return names;
}

// Selects the item with this text, or nothing for "". False (and nothing
// selected) when no item has it.
inline bool Select(ListBox& list, std::string_view text) {
  list.setListIndex(-1);
  if (text.empty()) return true;
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == text) {
      list.setListIndex(i);
      return true;
    }
  }
  return false;
}

inline std::vector<std::string> Items(const ListBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

}  // namespace ledgerdesk::testing
