// Loading a stored grid file from arbitrary bytes. The first byte picks the
// grid: bits 0-1 both set, a journal grid of the plain (bit 2 clear) or the
// taxed book, laid out as its screen lays it out; else a grid of 1 + bits 2-4
// rows and 1 + bits 5-7 columns. The second byte's bit 0 fills every cell
// with text beforehand. The rest is the file.
//
// Checked: the cells are exactly what the file's lines and TAB-separated
// cells say, everything else keeps its text and the current cell ends at
// (1, 0); the load reports the first line the code page cannot read, the
// lines beyond the grid's last row and the first line whose cells beyond the
// grid's last column hold text, as the file has them; saving the grid and
// loading the save into a grid like the first gives the same cells (with '?'
// for what the code page cannot hold), and saving that gives the same file
// again.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "books/journal_layout.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "support/fuzz_book.h"
#include "support/recording_desktop.h"

namespace ledgerdesk::fuzz {
namespace {

const std::filesystem::path& Folder() {
  static const testing::RecordingDesktop desktop;
  static const std::filesystem::path folder = desktop.DriveRoot() / "hinoki";
  return folder;
}

std::unique_ptr<Grid> MakeGrid(std::uint8_t shape, bool filled) {
  std::unique_ptr<Grid> grid;
  if ((shape & 3) == 3) {
    const JournalLayout& layout = (shape & 4) != 0 ? TaxedJournal() : PlainJournal();
    grid = std::make_unique<Grid>("MSFlexGrid1", kJournalRows, layout.Cols());
    LayOutColumns(*grid, layout.columns);
  } else {
    grid = std::make_unique<Grid>("MSFlexGrid1", 1 + ((shape >> 2) & 7), 1 + ((shape >> 5) & 7));
  }
  if (filled) {
    for (int row = 1; row < grid->Rows(); ++row) {
      for (int col = 0; col < grid->Cols(); ++col) grid->setTextMatrix(row, col, "old");
    }
  }
  return grid;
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
// U+FFFD (bytes the code page cannot read), whether a line beyond the grid's
// last row holds anything but TABs, and the first line within the rows whose
// cells beyond the last column hold text.
bool ReportsFile(const GridFileLoad& load, const Grid& grid, std::string_view bytes) {
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(bytes));
  int firstNotCp932 = 0;
  bool beyond = false;
  int firstSurplus = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int line = static_cast<int>(k + 1);
    if (firstNotCp932 == 0 && lines[k].find("\xEF\xBF\xBD") != std::string::npos) {
      firstNotCp932 = line;
    }
    if (line >= grid.Rows()) {
      if (HoldsTextFrom(lines[k], 0)) beyond = true;
    } else if (firstSurplus == 0 && HoldsTextFrom(lines[k], grid.Cols())) {
      firstSurplus = line;
    }
  }
  return load.firstLineNotCp932 == firstNotCp932 && load.linesBeyondLastRow == beyond &&
         load.firstLineWithSurplusCells == firstSurplus && load.linesTaken == grid.Rows() - 1 &&
         load.cellsTaken == grid.Cols() && load.ReadWhole() == (firstNotCp932 == 0 && !beyond &&
                                                                firstSurplus == 0);
}

// The cells of the header row, which no load touches.
std::vector<std::string> HeaderRow(const Grid& grid) {
  std::vector<std::string> header;
  for (int col = 0; col < grid.Cols(); ++col) header.push_back(grid.TextMatrix(0, col));
  return header;
}

// Whether the grid holds what the file should leave in it: line k's cells
// over row k, every other cell as `prior` (or the header) had it. Compared
// cell by cell in place: the journal grid has 60,000 cells.
bool HoldsFile(const Grid& grid, const std::vector<std::string>& header, std::string_view prior,
               std::string_view bytes) {
  if (HeaderRow(grid) != header) return false;
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(bytes));
  for (int row = 1; row < grid.Rows(); ++row) {
    std::vector<std::string> lineCells;
    if (row <= static_cast<int>(lines.size())) {
      lineCells = Cells(lines[static_cast<std::size_t>(row - 1)]);
    }
    for (int col = 0; col < grid.Cols(); ++col) {
      const std::string_view expected = col < static_cast<int>(lineCells.size())
                                            ? std::string_view(lineCells[static_cast<std::size_t>(col)])
                                            : prior;
      if (grid.TextMatrix(row, col) != expected) return false;
    }
  }
  return true;
}

// Whether `reloaded` holds the cells of `saved` as a save and a load leave
// them: U+FFFD, which the code page cannot hold, is stored as '?'.
bool HoldsAsSaved(const Grid& reloaded, const Grid& saved) {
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

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckHome(const Grid& grid, const char* what) {
  if (grid.Col() != 0 || (grid.Rows() > 1 && grid.Row() != 1)) {
    Fail(std::string(what) + " left the current cell at (" + std::to_string(grid.Row()) + ", " +
         std::to_string(grid.Col()) + ")");
  }
}

void Run(std::uint8_t shape, bool filled, std::string_view bytes) {
  const std::filesystem::path file = Folder() / "grid.txt";
  const std::filesystem::path saved = Folder() / "saved.txt";
  ReplaceFileBytes(file, bytes);

  const std::unique_ptr<Grid> loaded = MakeGrid(shape, filled);
  Grid& grid = *loaded;
  const std::vector<std::string> header = HeaderRow(grid);
  const GridFileLoad load = LoadGridFile(grid, file);
  if (!HoldsFile(grid, header, filled ? "old" : "", bytes)) {
    Fail("the loaded cells differ from the file's");
  }
  if (!ReportsFile(load, grid, bytes)) Fail("the load reports other lines than the file's");
  CheckHome(grid, "the load");

  SaveGridFile(grid, saved);
  CheckHome(grid, "the save");
  const std::unique_ptr<Grid> reloaded = MakeGrid(shape, filled);
  Grid& again = *reloaded;
  LoadGridFile(again, saved);
  if (!HoldsAsSaved(again, grid)) Fail("a saved grid loads with other cells");

  const std::string firstSave = ReadFileBytes(saved);
  SaveGridFile(again, saved);
  if (ReadFileBytes(saved) != firstSave) Fail("saving the reloaded grid changed the file");
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  ledgerdesk::fuzz::Run(data[0], (data[1] & 1) != 0,
                        std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
  return 0;
}
