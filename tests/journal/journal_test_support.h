#pragma once

// A small journal fixture for the journal-screen tests of both books: journal
// files built from a few rows, each book's journal screen seen through the
// roles its widgets play, and snapshots of a book (grid and both files) to
// check that a step changed exactly what it should.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "books/journal_layout.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "journal/journal_entry.h"
#include "platform/code_page.h"
#include "controls/grid.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "support/both_books.h"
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

  // The grid rows that differ from an earlier snapshot; a row only one of
  // the two grids has counts as changed.
  std::vector<int> ChangedRowsSince(const BookSnapshot& earlier) const {
    std::vector<int> changed;
    for (std::size_t row = 0; row < std::max(rows.size(), earlier.rows.size()); ++row) {
      if (row >= rows.size() || row >= earlier.rows.size() || rows[row] != earlier.rows[row]) {
        changed.push_back(static_cast<int>(row));
      }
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

// A snapshot as a failed comparison shows it: the grid's rows that hold
// anything and the journal file's lines that do, each with its number, and
// the number file; a full book shows its first rows and how many more.
inline void PrintTo(const BookSnapshot& snapshot, std::ostream* out) {
  constexpr int kShownRows = 12;
  const auto printFilled = [out](const char* what, const std::vector<std::string>& lines) {
    int filled = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find_first_not_of('\t') == std::string::npos) continue;
      if (++filled <= kShownRows) *out << "\n  " << what << " " << i << ": " << lines[i];
    }
    if (filled > kShownRows) *out << "\n  ... " << filled - kShownRows << " more " << what << "s";
  };
  std::vector<std::string> gridLines;
  for (const std::vector<std::string>& row : snapshot.rows) {
    std::string line;
    for (std::size_t col = 0; col < row.size(); ++col) line += (col > 0 ? "\t" : "") + row[col];
    gridLines.push_back(line);
  }
  *out << snapshot.rows.size() << " grid rows";
  printFilled("row", gridLines);
  // Line k of the file at k, as the grid's row k.
  std::vector<std::string> fileLines{""};
  const std::string journal = Cp932ToUtf8(snapshot.journalFile);
  for (std::size_t start = 0; start < journal.size();) {
    const std::size_t end = journal.find("\r\n", start);
    fileLines.push_back(journal.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  *out << "\njournal file: " << snapshot.journalFile.size() << " bytes, "
       << fileLines.size() - 1 << " lines";
  printFilled("line", fileLines);
  *out << "\nnumber file: "
       << (snapshot.numberFileExists ? ::testing::PrintToString(snapshot.numberFile) : "missing");
}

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

// The journal a book's journal screen holds, loaded as the menus load it.
inline JournalBook& JournalOf(App& app, Book book) {
  if (book == Book::Plain) return app.screen<form2>().Journal();
  return app.screen<Form24>().Journal();
}

// One way off a journal screen (a button that leads elsewhere, or the close
// box), named for the test's name.
struct Leaving {
  const char* name;
  std::function<void(App&)> leave;
};

inline void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

// One book's journal screen, seen through the roles its widgets play.
struct JournalScreen {
  Form& form;
  Grid& grid;
  EntryBoxes boxes;
  Label& number;                // the number the next "OK" writes under
  Label& validation;            // the red message of a failed field
  CommandButton& registerOk;
  TextBox& recallNumber;
  CommandButton& recall;
  CommandButton& correctionOk;  // the plain book corrects through its one OK
  std::string_view registrationError;  // the box of a refused registration

  static JournalScreen Of(App& app, Book book) {
    if (book == Book::Plain) {
      form2& f = app.screen<form2>();
      return {f,          f.MSFlexGrid1, {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5},
              f.Label12,  f.Label10,     f.Command1, f.Text7, f.Command2, f.Command1,
              "エラーが発生しました。入力を間違えている可能性があります"};
    }
    Form24& f = app.screen<Form24>();
    return {f,         f.MSFlexGrid1, {f.Text1, f.Text2, f.Text5, f.Text3, f.Text6},
            f.Label15, f.Label4,      f.Command2, f.Text8, f.Command4, f.Command6,
            "エラーが発生しました。入力をやり直してください。"};
  }
};

// A journal screen of one book, opened as start-up and the menu leave it.
class JournalTest : public AppTest {
 protected:
  explicit JournalTest(Book book) : book_(book), screen_(JournalScreen::Of(app, book)) {}

  Book book() const { return book_; }
  bool taxed() const { return book_ == Book::Taxed; }
  const JournalLayout& layout() const { return PartsOf(book_).journal; }
  const BookFiles& files() const { return PartsOf(book_).files; }

  // The number in the number file and on the screen, the rows in the
  // journal file and in the grid.
  void Open(const std::string& number, const JournalRows& rows = {}) {
    data.Write(FileName(files().voucherNo), number + "\r\n");
    data.Write(FileName(files().journal), JournalText(layout(), rows));
    app.book(book_).numbers.Set({.next = number, .shown = number});
    ASSERT_TRUE(JournalOf(app, book_).Load().IsDone());
  }

  EntryBoxes Boxes() const { return screen_.boxes; }

  // Every screen hidden, then the journal screen entered as the user enters
  // it: by the book menu's journal button, which loads the stored journal.
  void EnterFromTheMenu() {
    for (Form* screen : app.Screens()) screen->Hide();
    BookMenu(app, book_).Show();
    (taxed() ? app.screen<Form19>().Command3 : app.screen<Form13>().Command2).Click();
  }

  void Type(const std::string& date, const std::string& debit, const std::string& credit,
            const std::string& amount, const std::string& description = "") const {
    TypeEntry(screen_.boxes, date, debit, credit, amount, description);
  }

  std::vector<std::string> Inputs() const { return EntryTexts(screen_.boxes); }

  BookSnapshot Snapshot() const { return BookSnapshot::Take(screen_.grid, data, layout()); }

  void Recall(const std::string& number) const {
    screen_.recallNumber.setText(number);
    screen_.recall.Click();
  }

  // Rows 1-7 hold entries.
  JournalRows SevenEntries() const {
    JournalRows rows;
    for (int n = 1; n <= 7; ++n) {
      if (taxed()) {
        rows[n] = {std::to_string(n), std::to_string(100 + n), "810", "", "課税", "110", "普通預金",
                   "不課税", std::to_string(n) + ",080", "修繕" + std::to_string(n)};
      } else {
        rows[n] = {std::to_string(n), std::to_string(100 + n), "100", "現金", "700", "賃貸料",
                   std::to_string(n) + ",000", "家賃" + std::to_string(n)};
      }
    }
    return rows;
  }

  Book book_;
  JournalScreen screen_;
};

// The tests of the rules both journal screens share: each runs on both books.
class BothJournalsTest : public JournalTest, public ::testing::WithParamInterface<Book> {
 protected:
  BothJournalsTest() : JournalTest(GetParam()) {}
  const JournalScreen& screen = screen_;
};

}  // namespace ledgerdesk::testing
