#pragma once

#include "platform/cell_table.h"

namespace ledgerdesk {

// Which rows of a journal's cells hold entries (row r the entry numbered r).

// Whether the row holds an entry: any of its cells not empty.
bool HoldsEntry(const CellTable& journal, int row);

// The number after the journal's last entry: where a new entry goes without
// replacing one.
int NumberAfterLastEntry(const CellTable& journal);

}  // namespace ledgerdesk
