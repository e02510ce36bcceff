// Loading a stored grid file from arbitrary bytes, in memory: the bytes are
// read through the code page and pasted over the cells as LoadGridFile does
// with a file's, and stored as SaveGridFile would write them (the file
// itself is the unit tests' business). The first byte picks the cells: bits
// 0-1 both set, the journal of the plain (bit 2 clear) or the taxed book, its
// columns under its screen's headers, cut to 1 + bits 3-7 rows (the full
// book's 6000 rows would take each input a hundred times as long, and no
// input reaches past them; tests/books/grid_file_robustness_test.cpp loads
// full journals); else a table of 1 + bits 2-4 rows and 1 + bits 5-7
// columns. The second byte's bit 0 fills every cell with text beforehand.
// The rest is the file.
//
// Checked: the cells are exactly what the file's lines and TAB-separated
// cells say, and everything else keeps its text; the load reports the first
// line the code page cannot read, the lines beyond the table's last row and
// the first line whose cells beyond its last column hold text, as the file
// has them; storing the cells and loading what is stored into a table like
// the first gives the same cells (with '?' for what the code page cannot
// hold), and storing those gives the same bytes again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "books/journal_layout.h"
#include "platform/cell_table.h"
#include "platform/code_page.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

std::unique_ptr<CellTable> MakeTable(std::uint8_t shape, bool filled) {
  std::unique_ptr<CellTable> table;
  if ((shape & 3) == 3) {
    const JournalLayout& layout = PartsOf((shape & 4) != 0 ? Book::Taxed : Book::Plain).journal;
    table = std::make_unique<CellTable>("MSFlexGrid1", 1 + (shape >> 3), layout.Cols());
    for (int col = 0; col < layout.Cols(); ++col) {
      table->setTextMatrix(0, col, std::string(layout.columns[static_cast<std::size_t>(col)].header));
    }
  } else {
    table = std::make_unique<CellTable>("MSFlexGrid1", 1 + ((shape >> 2) & 7),
                                        1 + ((shape >> 5) & 7));
  }
  if (filled) {
    for (int row = 1; row < table->Rows(); ++row) {
      for (int col = 0; col < table->Cols(); ++col) table->setTextMatrix(row, col, "old");
    }
  }
  return table;
}

// The lines of a text: each ends at CR LF, a run of CRs followed by LF, CR
// or LF, or at the end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] != '\r') continue;
    const std::size_t afterCRs = text.find_first_not_of('\r', end);
    if (afterCRs != std::string::npos && text[afterCRs] == '\n') start = afterCRs + 1;
  }
  return lines;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

// Whether a line's cells from column `cols` on hold any text.
bool HoldsTextFrom(const std::string& line, int cols) {
  const std::vector<std::string> cells = Cells(line);
  for (std::size_t col = static_cast<std::size_t>(cols); col < cells.size(); ++col) {
    if (!cells[col].empty()) return true;
  }
  return false;
}

// Whether the load reported what the file's lines say: the first line with a
// U+FFFD (bytes the code page cannot read), whether a line beyond the table's
// last row holds anything but TABs, and the first line within the rows whose
// cells beyond the last column hold text.
bool ReportsFile(const GridFileLoad& load, const CellTable& cells,
                 const std::vector<std::string>& lines) {
  int firstNotCp932 = 0;
  bool beyond = false;
  int firstSurplus = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int line = static_cast<int>(k + 1);
    if (firstNotCp932 == 0 && lines[k].find("\xEF\xBF\xBD") != std::string::npos) {
      firstNotCp932 = line;
    }
    if (line >= cells.Rows()) {
      if (HoldsTextFrom(lines[k], 0)) beyond = true;
    } else if (firstSurplus == 0 && HoldsTextFrom(lines[k], cells.Cols())) {
      firstSurplus = line;
    }
  }
  return load.firstLineNotCp932 == firstNotCp932 && load.linesBeyondLastRow == beyond &&
         load.firstLineWithSurplusCells == firstSurplus && load.linesTaken == cells.Rows() - 1 &&
         load.cellsTaken == cells.Cols() &&
         load.ReadWhole() == (firstNotCp932 == 0 && !beyond && firstSurplus == 0);
}

// The cells of the header row, which no load touches.
std::vector<std::string> HeaderRow(const CellTable& cells) {
  std::vector<std::string> header;
  for (int col = 0; col < cells.Cols(); ++col) header.push_back(cells.TextMatrix(0, col));
  return header;
}

// Whether the table holds what the file's lines should leave in it: line k's
// cells over row k, every other cell as `prior` (or the header) had it.
// Compared cell by cell in place: a journal has 60,000 cells.
bool HoldsFile(const CellTable& cells, const std::vector<std::string>& header,
               std::string_view prior, const std::vector<std::string>& lines) {
  if (HeaderRow(cells) != header) return false;
  for (int row = 1; row < cells.Rows(); ++row) {
    std::vector<std::string> lineCells;
    if (row <= static_cast<int>(lines.size())) {
      lineCells = Cells(lines[static_cast<std::size_t>(row - 1)]);
    }
    for (int col = 0; col < cells.Cols(); ++col) {
      const std::string_view expected = col < static_cast<int>(lineCells.size())
                                            ? std::string_view(lineCells[static_cast<std::size_t>(col)])
                                            : prior;
      if (cells.TextMatrix(row, col) != expected) return false;
    }
  }
  return true;
}

// Whether `reloaded` holds the cells of `saved` as a store and a load leave
// them: U+FFFD, which the code page cannot hold, is stored as '?'.
bool HoldsAsSaved(const CellTable& reloaded, const CellTable& saved) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  for (int row = 0; row < saved.Rows(); ++row) {
    for (int col = 0; col < saved.Cols(); ++col) {
      const std::string& cell = saved.TextMatrix(row, col);
      if (cell.find(kReplacement) == std::string::npos) {
        if (reloaded.TextMatrix(row, col) != cell) return false;
        continue;
      }
      std::string stored = cell;
      for (std::size_t at = stored.find(kReplacement); at != std::string::npos;
           at = stored.find(kReplacement, at + 1)) {
        stored.replace(at, kReplacement.size(), "?");
      }
      if (reloaded.TextMatrix(row, col) != stored) return false;
    }
  }
  return true;
}

// What SaveGridFile writes of the cells.
std::string Stored(const CellTable& cells) { return Utf8ToCp932(GridFileText(cells)); }

void Run(std::uint8_t shape, bool filled, std::string_view bytes) {
  const std::unique_ptr<CellTable> loaded = MakeTable(shape, filled);
  CellTable& cells = *loaded;
  const std::vector<std::string> header = HeaderRow(cells);
  // What LoadGridFile pastes of a file's bytes.
  const std::string text = Cp932ToUtf8(bytes);
  const GridFileLoad load = PasteGridFileText(cells, text);
  const std::vector<std::string> lines = Lines(text);
  if (!HoldsFile(cells, header, filled ? "old" : "", lines)) {
    Fail("the loaded cells differ from the file's");
  }
  if (!ReportsFile(load, cells, lines)) Fail("the load reports other lines than the file's");

  const std::string firstSave = Stored(cells);
  const std::unique_ptr<CellTable> reloaded = MakeTable(shape, filled);
  CellTable& again = *reloaded;
  PasteGridFileText(again, Cp932ToUtf8(firstSave));
  if (!HoldsAsSaved(again, cells)) Fail("stored cells load as other cells");
  if (Stored(again) != firstSave) Fail("storing the reloaded cells gave other bytes");
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  ledgerdesk::fuzz::Run(data[0], (data[1] & 1) != 0,
                        std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
  return 0;
}
