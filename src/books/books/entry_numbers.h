#pragma once

#include <optional>
#include <string>

namespace ledgerdesk {

// The entry numbers of a book's journal, as its journal screen shows and
// moves them.
struct EntryNumbers {
  // The next new entry's number: as the number file gave it when the book
  // was opened, then as each registration advanced it. None before the book
  // is opened.
  std::optional<std::string> next{};
  // The number the journal screen shows: the next new one, or a recalled
  // entry's while its correction is pending (in the taxed book "" after a
  // registration refused for one).
  std::string shown{};
  // The entry recalled for correction, until it is stored or given up.
  std::optional<int> recalled{};

  friend bool operator==(const EntryNumbers&, const EntryNumbers&) = default;
};

// What the taxed journal screen's correction marker says: nothing is
// pending (its first state and after a stored correction), a recalled entry
// waits for its correction (exactly while EntryNumbers::recalled holds one),
// or a registration was refused for a pending correction, which gave the
// recall up; the marker then stays blank until the next recall.
enum class CorrectionMark { None, Pending, Refused };

}  // namespace ledgerdesk
