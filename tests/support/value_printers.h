#pragma once

// How the tests print what they compare with EXPECT_EQ, so that a failed
// comparison shows the values instead of an object's raw bytes. A table
// prints every row that holds text, each with its number: GoogleTest's own
// printout of a container stops after 32 elements, before most differences
// of a grid.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "books/entry_numbers.h"
#include "books/opening_balance_operations.h"
#include "common/account_code.h"
#include "statements/statement_cells.h"

namespace ledgerdesk {

inline void PrintTo(const AccountRow& row, std::ostream* out) {
  const char* table = row.table == AccountTable::BalanceSheetLeft    ? "left"
                      : row.table == AccountTable::BalanceSheetRight ? "right"
                                                                     : "profit and loss";
  *out << table << " row " << row.row;
}

inline void PrintTo(const CellText& cell, std::ostream* out) {
  *out << "(" << cell.row << ", " << cell.col << ") \"" << cell.text << "\"";
}

inline void PrintTo(const EntryNumbers& numbers, std::ostream* out) {
  *out << "next " << (numbers.next ? "\"" + *numbers.next + "\"" : "none") << ", shown \""
       << numbers.shown << "\", recalled "
       << (numbers.recalled ? std::to_string(*numbers.recalled) : "none");
}

inline void PrintTo(const OpeningTotalsShown& totals, std::ostream* out) {
  *out << "left \"" << totals.left << "\", right \"" << totals.right << "\""
       << (totals.unbalanced ? ", unbalanced" : "");
}

namespace testing {

// The rows of a table that hold any text, one a line: "\n  <indent>r: a|b|c".
inline void PrintFilledRows(const std::vector<std::vector<std::string>>& rows,
                            std::ostream* out, const char* indent = "  ") {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    bool filled = false;
    std::string line;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      filled = filled || !rows[r][c].empty();
      line += (c > 0 ? "|" : "") + rows[r][c];
    }
    if (filled) *out << "\n" << indent << r << ": " << line;
  }
}

// The same for a table's cells row after row in one list of `cols` a row.
inline void PrintFilledRows(const std::vector<std::string>& cells, std::size_t cols,
                            std::ostream* out, const char* indent = "  ") {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cols == 0 || i % cols == 0) rows.emplace_back();
    rows.back().push_back(cells[i]);
  }
  PrintFilledRows(rows, out, indent);
}

// A column of a statement, every line numbered from 1: "1: a, 2: b, ...".
inline void PrintLines(const std::vector<std::string>& lines, std::ostream* out) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    *out << (i > 0 ? ", " : "") << i + 1 << ": " << lines[i];
  }
}

}  // namespace testing
}  // namespace ledgerdesk
