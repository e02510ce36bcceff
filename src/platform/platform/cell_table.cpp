/*
 * Implements a table of text cells kept in chunks of kChunkRows rows, each a shared vector, so
 * Copy and PutInPlace share chunks and a write copies only the chunk it touches. Reads go through
 * Cell, writes through CellToWrite. Operations that change the stride or the row order flatten the
 * chunks with TakeCells, work on one row-major vector and rebuild them with PutCells. Each change
 * takes a revision from a counter shared by all tables and notifies subscribers unless
 * bulkChanges_ is nonzero.
 */
#include "platform/cell_table.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "common/errors.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

constexpr std::size_t kPlainDigitsReadAtOnce = 15;

}  // namespace

GridSortKey GridSortKeyOf(const std::string& cell) {
  if (cell.empty()) return {0, 0.0, {}};
  // Dates and entry numbers are digits alone: a value read at once, exact
  // in a double up to fifteen digits.
  if (cell.size() <= kPlainDigitsReadAtOnce &&
      std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    std::int64_t value = 0;
    for (const char c : cell) value = value * 10 + (c - '0');
    return {1, static_cast<double>(value), {}};
  }
  if (auto number = TryToDouble(cell)) return {1, *number, {}};
  return {2, 0.0, cell};
}

int CompareGridSortKeys(const GridSortKey& a, const GridSortKey& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.kind == 1) return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
  if (a.kind == 2) return a.text.compare(b.text);
  return 0;
}

CellTable::CellTable(std::string name, int rows, int cols)
    : name_(std::move(name)), rows_(rows), cols_(cols) {
  if (rows < 1 || cols < 1) throw ProgrammingError(name_ + ": table shape out of range");
  // Each chunk made empty in place: a journal's 6000 rows are made whenever
  // a book's state is, and building them once and moving them costs twice.
  for (int first = 0; first < rows_; first += kChunkRows) {
    // ChunkCells sizes the last chunk to the rows left: 2 * kChunkRows + 1 rows give three chunks,
    // the last of one row.
    chunks_.push_back(std::make_shared<Chunk>(ChunkCells(first)));
  }
}

CellTable::CellTable(const CellTable& other, Copying)
    : name_(other.name_), rows_(other.rows_), cols_(other.cols_), chunks_(other.chunks_) {}

// The copy costs one pointer per chunk; the two tables share cells until either writes.
CellTable CellTable::Copy() const { return CellTable(*this, Copying{}); }

void CellTable::PutInPlace(const CellTable& draft) {
  // Chunk pointers are compared, not texts: a draft copied from this table that wrote nothing
  // changes nothing here, not even the revision.
  if (draft.rows_ == rows_ && draft.cols_ == cols_ && draft.chunks_ == chunks_) return;
  rows_ = draft.rows_;
  cols_ = draft.cols_;
  // Afterwards this table and the draft share chunks, so a later write to either copies the chunk
  // it touches.
  chunks_ = draft.chunks_;
  WholeTableChanged();
}

void CellTable::CheckRow(int row) const {
  if (row < 0 || row >= rows_) {
    throw ProgrammingError(name_ + ": no row " + std::to_string(row));
  }
}

void CellTable::CheckCol(int col) const {
  if (col < 0 || col >= cols_) {
    throw ProgrammingError(name_ + ": no column " + std::to_string(col));
  }
}

const std::string& CellTable::Cell(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  // Chunks split at row boundaries, so row r is in chunk r / kChunkRows at offset (r % kChunkRows)
  // * cols + col.
  return (*chunks_[static_cast<std::size_t>(row / kChunkRows)])[OffsetInChunk(row, col)];
}

std::string& CellTable::CellToWrite(int row, int col) {
  CheckRow(row);
  CheckCol(col);
  std::shared_ptr<Chunk>& chunk = chunks_[static_cast<std::size_t>(row / kChunkRows)];
  // Single-threaded: a count of one means no copy shares the chunk.
  if (chunk.use_count() > 1) chunk = std::make_shared<Chunk>(*chunk);
  return (*chunk)[OffsetInChunk(row, col)];
}

std::size_t CellTable::OffsetInChunk(int row, int col) const {
  return static_cast<std::size_t>(row % kChunkRows) * static_cast<std::size_t>(cols_) +
         static_cast<std::size_t>(col);
}

std::size_t CellTable::ChunkCells(int firstRow) const {
  return static_cast<std::size_t>(std::min(kChunkRows, rows_ - firstRow)) *
         static_cast<std::size_t>(cols_);
}

std::vector<std::string> CellTable::TakeCells() {
  std::vector<std::string> cells;
  cells.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
  for (std::shared_ptr<Chunk>& chunk : chunks_) {
    if (chunk.use_count() > 1) {
      // A chunk still shared is copied so its other holders keep their texts; one owned alone is
      // moved.
      cells.insert(cells.end(), chunk->begin(), chunk->end());
    } else {
      std::move(chunk->begin(), chunk->end(), std::back_inserter(cells));
    }
  }
  // With chunks_ empty, rows_ and cols_ no longer match the storage: PutCells must follow before
  // any cell is read.
  chunks_.clear();
  return cells;
}

// Expects exactly rows_ * cols_ cells in row-major order, with cols_ already the stride of cells.
void CellTable::PutCells(std::vector<std::string> cells) {
  chunks_.clear();
  auto next = std::make_move_iterator(cells.begin());
  for (int first = 0; first < rows_; first += kChunkRows) {
    const auto end = next + static_cast<std::ptrdiff_t>(ChunkCells(first));
    chunks_.push_back(std::make_shared<Chunk>(next, end));
    next = end;
  }
}

std::uint64_t CellTable::NextRevision() {
  static std::uint64_t last = 0;
  return ++last;
}

void CellTable::Notify(int row, int col) {
  for (const auto& [subscription, observer] : observers_) observer(row, col);
}

void CellTable::CellChanged(int row, int col) {
  revision_ = NextRevision();
  if (bulkChanges_ == 0) Notify(row, col);
}

void CellTable::WholeTableChanged() {
  revision_ = NextRevision();
  if (bulkChanges_ == 0) Notify(-1, -1);
}

int CellTable::SubscribeCells(CellObserver observer) {
  // Ids grow by one per subscription and are not reused by this table, so unsubscribing one cannot
  // remove another.
  observers_.emplace_back(++lastSubscription_, std::move(observer));
  return lastSubscription_;
}

void CellTable::UnsubscribeCells(int subscription) {
  std::erase_if(observers_,
                [subscription](const auto& entry) { return entry.first == subscription; });
}

void CellTable::setRows(int rows) {
  if (rows < 1) throw ProgrammingError(name_ + ": row count out of range");
  // Chunk by chunk: the chunks beyond the new last row go whole, only the
  // last one kept changes its size, and the rest stay as they are (a
  // listing emptied to its header moves none of its rows).
  const auto chunkCount = static_cast<std::size_t>((rows + kChunkRows - 1) / kChunkRows);
  chunks_.resize(chunkCount);
  // Assigned before the loop because ChunkCells reads rows_ to size the last chunk.
  rows_ = rows;
  for (std::size_t i = 0; i < chunkCount; ++i) {
    std::shared_ptr<Chunk>& chunk = chunks_[i];
    const std::size_t cells = ChunkCells(static_cast<int>(i) * kChunkRows);
    // Entries added by resize are null and get empty chunks; a kept chunk of the wrong size is
    // copied first if shared, then trimmed or padded.
    if (!chunk) {
      chunk = std::make_shared<Chunk>(cells);
    } else if (chunk->size() != cells) {
      if (chunk.use_count() > 1) chunk = std::make_shared<Chunk>(*chunk);
      chunk->resize(cells);
    }
  }
  WholeTableChanged();
}

void CellTable::setCols(int cols) {
  if (cols < 1) throw ProgrammingError(name_ + ": column count out of range");
  // Every chunk changes size with the stride, so the table is flattened and rebuilt.
  std::vector<std::string> old = TakeCells();
  std::vector<std::string> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols));
  const int keep = std::min(cols, cols_);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < keep; ++c) {
      cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
            static_cast<std::size_t>(c)] =
          std::move(old[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) +
                        static_cast<std::size_t>(c)]);
    }
  }
  // Set only after the old cells are read with the old stride, and before PutCells, which splits
  // by the new one.
  cols_ = cols;
  PutCells(std::move(cells));
  WholeTableChanged();
}

const std::string& CellTable::TextMatrix(int row, int col) const { return Cell(row, col); }

std::span<const std::string> CellTable::RowCells(int row) const {
  CheckRow(row);
  return {&Cell(row, 0), static_cast<std::size_t>(cols_)};
}

void CellTable::setTextMatrix(int row, int col, std::string text) {
  // Compared before CellToWrite, so unchanged text neither copies a shared chunk nor moves the
  // revision.
  if (Cell(row, col) == text) return;
  CellToWrite(row, col) = std::move(text);
  CellChanged(row, col);
}

// Returns the text after the tab that ends the last cell taken, or an empty view when the line ran
// out: "a\tb\tc" over columns 0 to 1 returns "c".
std::string_view CellTable::PasteRow(int row, int left, int right, std::string_view line) {
  int c = left;
  std::size_t cellStart = 0;
  while (c <= right) {
    const std::size_t tab = line.find('\t', cellStart);
    const std::string_view cell = line.substr(
        cellStart, tab == std::string_view::npos ? std::string_view::npos : tab - cellStart);
    // Assigned in place: a reload of an unchanged file allocates nothing.
    if (Cell(row, c) != cell) {
      CellToWrite(row, c).assign(cell);
      CellChanged(row, c);
    }
    ++c;
    if (tab == std::string_view::npos) return {};
    cellStart = tab + 1;
  }
  return line.substr(cellStart);
}

void CellTable::Clear() {
  for (std::shared_ptr<Chunk>& chunk : chunks_) {
    if (chunk.use_count() > 1) {
      // A shared chunk is replaced by a fresh empty one of the same size rather than copied and
      // cleared.
      chunk = std::make_shared<Chunk>(chunk->size());
    } else {
      for (std::string& cell : *chunk) cell.clear();
    }
  }
  WholeTableChanged();
}

void CellTable::SortRows(int firstRow, int left, int right) {
  const int count = rows_ - firstRow;
  if (count < 2) return;

  // Sort row numbers on precomputed keys, then move the rows once.
  const auto keyCols = static_cast<std::size_t>(right - left + 1);
  const auto rowCount = static_cast<std::size_t>(count);
  const auto cols = static_cast<std::size_t>(cols_);
  CheckRow(firstRow);
  CheckCol(left);
  CheckCol(right);
  // The keys view strings in this flattened vector, which stay put until the move loop, after
  // which the keys are no longer used.
  std::vector<std::string> cells = TakeCells();
  const auto at = [cols](std::size_t row, std::size_t col) { return row * cols + col; };
  const auto first = static_cast<std::size_t>(firstRow);
  std::vector<GridSortKey> keys(rowCount * keyCols);
  for (std::size_t i = 0; i < rowCount; ++i) {
    for (std::size_t k = 0; k < keyCols; ++k) {
      keys[i * keyCols + k] =
          GridSortKeyOf(cells[at(first + i, static_cast<std::size_t>(left) + k)]);
    }
  }
  std::vector<std::size_t> rowOrder(rowCount);
  for (std::size_t i = 0; i < rowCount; ++i) rowOrder[i] = i;
  // Stable: rows with equal key cells keep their relative order; empty cells sort first, then
  // numbers by value, then texts.
  std::stable_sort(rowOrder.begin(), rowOrder.end(), [&](std::size_t a, std::size_t b) {
    for (std::size_t k = 0; k < keyCols; ++k) {
      const int cmp = CompareGridSortKeys(keys[a * keyCols + k], keys[b * keyCols + k]);
      if (cmp != 0) return cmp < 0;
    }
    return false;
  });
  std::vector<std::string> sorted(rowCount * cols);
  for (std::size_t i = 0; i < rowCount; ++i) {
    for (std::size_t c = 0; c < cols; ++c) {
      sorted[i * cols + c] = std::move(cells[at(first + rowOrder[i], c)]);
    }
  }
  // Rows above firstRow stay where they were; after PutCells every chunk is new, so copies keep
  // the old order.
  std::move(sorted.begin(), sorted.end(),
            cells.begin() + static_cast<std::ptrdiff_t>(at(first, 0)));
  PutCells(std::move(cells));
  WholeTableChanged();
}

}  // namespace ledgerdesk
