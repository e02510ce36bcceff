#pragma once

// A small journal fixture for the journal-screen tests: journal files built
// from a few rows, and snapshots of a book (grid and both files) to check that
// a step changed exactly what it should.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "journal/journal_entry.h"
#include "platform/code_page.h"
#include "platform/grid.h"
#include "support/data_folder.h"

namespace ledgerdesk::testing {

// The file name of a program path ("c:\hinoki\data03c.txt" -> "data03c.txt").
inline std::string FileName(std::string_view programPath) {
  return std::string(programPath.substr(programPath.rfind('\\') + 1));
}

using JournalRows = std::map<int, std::vector<std::string>>;

// Types one line into a journal screen's entry boxes.
inline void TypeEntry(const EntryBoxes& boxes, const std::string& date, const std::string& debit,
                      const std::string& credit, const std::string& amount,
                      const std::string& description) {
  boxes.date.setText(date);
  boxes.debitCode.setText(debit);
  boxes.creditCode.setText(credit);
  boxes.amount.setText(amount);
  boxes.description.setText(description);
}

// What the entry boxes hold: date, debit, credit, amount, description.
inline std::vector<std::string> EntryTexts(const EntryBoxes& boxes) {
  return {boxes.date.Text(), boxes.debitCode.Text(), boxes.creditCode.Text(), boxes.amount.Text(),
          boxes.description.Text()};
}

// A journal file's text (UTF-8): 5999 lines of the layout's width, the given
// rows filled, every other line empty.
inline std::string JournalText(const JournalLayout& layout, const JournalRows& rows = {}) {
  std::string text;
  for (int row = 1; row <= kLastVoucherNo; ++row) {
    const auto found = rows.find(row);
    for (int col = 0; col < layout.Cols(); ++col) {
      if (col > 0) text.push_back('\t');
      if (found != rows.end() && col < static_cast<int>(found->second.size())) {
        text += found->second[static_cast<std::size_t>(col)];
      }
    }
    text += "\r\n";
  }
  return text;
}

inline std::vector<std::string> RowCells(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
  return cells;
}

// A book as it stands: every grid cell and the bytes of both files ("" for a
// missing file).
struct BookSnapshot {
  std::vector<std::vector<std::string>> rows;
  std::string journalFile;
  std::string numberFile;
  bool numberFileExists;

  static BookSnapshot Take(const Grid& grid, const DataFolder& data, const JournalLayout& layout) {
    BookSnapshot snapshot;
    for (int row = 0; row < grid.Rows(); ++row) snapshot.rows.push_back(RowCells(grid, row));
    const std::string journal = FileName(PartsOf(layout.book).files.journal);
    const std::string number = FileName(PartsOf(layout.book).files.voucherNo);
    snapshot.journalFile = BytesOf(data, journal);
    snapshot.numberFileExists = data.Exists(number);
    snapshot.numberFile = BytesOf(data, number);
    return snapshot;
  }

  // The grid rows that differ from an earlier snapshot.
  std::vector<int> ChangedRowsSince(const BookSnapshot& earlier) const {
    std::vector<int> changed;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (rows[row] != earlier.rows[row]) changed.push_back(static_cast<int>(row));
    }
    return changed;
  }

  bool operator==(const BookSnapshot&) const = default;

 private:
  // A file's bytes; "" when it is missing, a marker when a folder stands in
  // its place (the tests' way of making a file unwritable).
  static std::string BytesOf(const DataFolder& data, const std::string& name) {
    if (std::filesystem::is_directory(data.Path(name))) return "<folder>";
    return data.Exists(name) ? data.Bytes(name) : "";
  }
};

// The stored journal's lines as UTF-8 text, line k at index k - 1.
inline std::vector<std::string> StoredLines(const DataFolder& data, const JournalLayout& layout) {
  const std::string text = data.Read(FileName(PartsOf(layout.book).files.journal));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

}  // namespace ledgerdesk::testing
