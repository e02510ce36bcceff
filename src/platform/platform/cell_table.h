#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ledgerdesk {

// One cell as the generic sort sees it, for code that orders rows of cells
// the way a table sorts them without building a table. It refers to the
// cell's text, which must outlive it.
struct GridSortKey {
  int kind;  // 0 empty, 1 number, 2 text
  double number;
  std::string_view text;
};
GridSortKey GridSortKeyOf(const std::string& cell);
// A strict weak order: empty cells, then numbers by value, then texts.
int CompareGridSortKeys(const GridSortKey& a, const GridSortKey& b);

// The cells of a grid: a table of texts, rows by columns, and a revision that
// names its content. This is what the stored grids, the journal view, the
// chart of accounts and the statements read and write; how a table is shown
// (widths, colours, alignment, the current cell) is the grid's, which shows
// one. A cell, row or column outside the table is a ProgrammingError.
//
// A table is a value that copies cheaply (Copy): a copy shares its rows, a
// few dozen at a time, with the table it was copied from until either side
// writes one of them, so that an operation can change a copy of a full
// journal and put it in place only once its files are stored (PutInPlace).
class CellTable {
 public:
  // Told which cell changed; row -1 means "the whole table".
  using CellObserver = std::function<void(int row, int col)>;

  CellTable(std::string name, int rows, int cols);
  // A table is shown by the grids that observe it: it is never copied
  // unawares (Copy says so), nor moved from under them.
  CellTable(const CellTable&) = delete;
  CellTable& operator=(const CellTable&) = delete;

  // A copy of the cells, observed by nobody, sharing the rows with this
  // table until either side changes them: a draft to change apart.
  CellTable Copy() const;

  // Takes the cells of `draft` (a Copy of this table, changed since): the
  // table then holds what the draft holds, sharing its rows, and its
  // observers hear once that the whole table changed, unless nothing did.
  void PutInPlace(const CellTable& draft);

  // The name of the grid that shows the table, for the errors it reports.
  const std::string& Name() const { return name_; }

  int Rows() const { return rows_; }
  void setRows(int rows);  // keeps the cells of the rows that remain
  int Cols() const { return cols_; }
  void setCols(int cols);  // keeps the cells of the columns that remain

  const std::string& TextMatrix(int row, int col) const;
  // The Cols() cells of a row, column 0 first, for code that stores rows whole.
  std::span<const std::string> RowCells(int row) const;
  void setTextMatrix(int row, int col, std::string text);

  // Pastes one line of cells over row `row` from column `left` to column
  // `right`: the line is split at TAB (an empty last cell is a cell); cells
  // beyond `right` are dropped, cells of the range that the line does not
  // reach keep their text. Answers the text of the dropped cells: what
  // follows the TAB after column `right`'s cell, "" when the line ends
  // within the range.
  std::string_view PasteRow(int row, int left, int right, std::string_view line);

  // Empties every cell, the header rows included.
  void Clear();

  // Sorts the rows from `firstRow` on by the generic order, comparing the
  // columns from `left` to `right` in turn; rows that compare equal keep
  // their order.
  void SortRows(int firstRow, int left, int right);

  // A number that changes whenever a cell, the row count or the column count
  // changes, and that no other table ever had: what a reader derives from the
  // cells stays good for as long as the number stays the same.
  std::uint64_t Revision() const { return revision_; }

  // The observer is told of every change until it is unsubscribed by the
  // number this returns. An observer neither subscribes nor unsubscribes
  // while it is told.
  int SubscribeCells(CellObserver observer);
  void UnsubscribeCells(int subscription);

  // A bulk change (a file pasted over the table): while one is held the
  // observers hear nothing; when the last ends they hear that the whole
  // table changed.
  class BulkChange {
   public:
    explicit BulkChange(CellTable& table) : table_(table) { ++table_.bulkChanges_; }
    ~BulkChange() {
      if (--table_.bulkChanges_ == 0) table_.Notify(-1, -1);
    }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

   private:
    CellTable& table_;
  };

 private:
  // The rows are kept in chunks of kChunkRows rows (the last may hold
  // fewer), each chunk's cells row after row; a chunk is shared between a
  // table and its copies until one of them writes to it.
  using Chunk = std::vector<std::string>;
  static constexpr int kChunkRows = 64;

  struct Copying {};
  CellTable(const CellTable& other, Copying);

  static std::uint64_t NextRevision();
  void CheckRow(int row) const;
  void CheckCol(int col) const;
  const std::string& Cell(int row, int col) const;
  // Where a cell stands in its chunk, and how many cells the chunk that
  // starts at `firstRow` holds.
  std::size_t OffsetInChunk(int row, int col) const;
  std::size_t ChunkCells(int firstRow) const;
  // The cell to write, its chunk this table's own first.
  std::string& CellToWrite(int row, int col);
  // Every cell, row after row, taken out of the chunks; and put back.
  std::vector<std::string> TakeCells();
  void PutCells(std::vector<std::string> cells);
  void CellChanged(int row, int col);
  void WholeTableChanged();
  void Notify(int row, int col);

  std::string name_;
  int rows_;
  int cols_;
  std::vector<std::shared_ptr<Chunk>> chunks_;
  std::uint64_t revision_ = NextRevision();
  int bulkChanges_ = 0;
  int lastSubscription_ = 0;
  std::vector<std::pair<int, CellObserver>> observers_;
};

}  // namespace ledgerdesk
