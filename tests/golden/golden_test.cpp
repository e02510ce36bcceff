// Each golden folder opened as the user opens it, every statement pressed
// through the screens and compared cell by cell with what the folder expects,
// then every file stored again through its screen's own button and compared
// byte for byte with the folder's file.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "golden/golden_cases.h"
#include "golden/golden_files.h"
#include "golden/golden_run.h"
#include "support/both_books.h"
#include "support/data_folder.h"

namespace ledgerdesk::golden {
namespace {

// Every case folder lies beneath this root, named as in kGoldenCases.
const std::filesystem::path kGoldenRoot = LEDGERDESK_GOLDEN_DIR;

// Where two files' bytes part, for a failure that does not print a whole
// journal.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  // mismatch given both ends stops at the first unequal byte or at the end of the shorter string,
  // so only equal length with no unequal byte means equal.
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (a == actual.end() && e == expected.end()) return "";
  const auto offset = static_cast<std::size_t>(a - actual.begin());
  const auto line = std::count(actual.begin(), a, '\n') + 1;
  auto around = [offset](const std::string& bytes) {
    // Shows up to 40 bytes starting 20 before the difference, or from 0 near the start. offset is
    // at most the shorter size, so from never passes either string's end and substr does not
    // throw. For example, offset 100 shows bytes 80 to 119.
    const std::size_t from = offset < 20 ? 0 : offset - 20;
    return ::testing::PrintToString(bytes.substr(from, 40));
  };
  return "first difference at byte " + std::to_string(offset) + " (line " + std::to_string(line) +
         "): saved " + around(actual) + ", expected " + around(expected) + "; sizes " +
         std::to_string(actual.size()) + " and " + std::to_string(expected.size());
}

// The rows where a statement's text and the expected text differ, each as
// "row N: shown ... expected ...", at most a few of them; "" when none do.
std::string DifferingRows(const std::string& shown, const std::string& expected) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::vector<std::string> a = lines(shown);
  const std::vector<std::string> b = lines(expected);
  std::string report;
  int reported = 0;
  // Stops after 8 differing rows; a row present on only one side shows the other side as "(none)".
  for (std::size_t row = 0; row < std::max(a.size(), b.size()) && reported < 8; ++row) {
    const std::string left = row < a.size() ? a[row] : "(none)";
    const std::string right = row < b.size() ? b[row] : "(none)";
    if (left == right) continue;
    report += "\n  row " + std::to_string(row) + ": shown    " + left + "\n" +
              std::string(8 + std::to_string(row).size(), ' ') + "expected " + right;
    ++reported;
  }
  return report;
}

class GoldenFolder : public ::testing::TestWithParam<std::tuple<GoldenCase, Book>> {
 protected:
  const GoldenCase& golden() const { return std::get<0>(GetParam()); }
  Book book() const { return std::get<1>(GetParam()); }
  std::filesystem::path CaseFolder() const { return kGoldenRoot / golden().name; }
  std::filesystem::path Expected(const std::string& file) const {
    return ExpectedFolderOf(CaseFolder(), book()) / file;
  }

  // Each test works on its own temporary data folder holding a copy of the case's data files, so
  // the store test's writes never reach the golden folder.
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::is_directory(DataFolderOf(CaseFolder())))
        << DataFolderOf(CaseFolder());
    CopyDataFiles(DataFolderOf(CaseFolder()), data.Folder());
  }

  // The statement files the folder expects for this book.
  std::set<std::string> ExpectedStatements() const {
    std::set<std::string> names;
    // Expected("") is the book's expected folder itself; the regular-file check skips its saved/
    // subfolder.
    for (const auto& entry : std::filesystem::directory_iterator(Expected(""))) {
      const std::string stem = entry.path().stem().string();
      if (entry.is_regular_file() && stem != "messages" && stem != "save_messages") {
        names.insert(stem);
      }
    }
    return names;
  }

  testing::DataFolder data;
  // Declared after data because members are built in declaration order, and this one needs data's
  // root.
  testing::RecordingDesktop desktop{data.Root()};
};

TEST_P(GoldenFolder, EveryStatementShowsTheExpectedCells) {
  App app{desktop};
  const BookRun run = ShowStatements(app, desktop, book(), golden().coverage);

  std::set<std::string> shown;
  for (const ShownStatement& statement : run.statements) {
    shown.insert(statement.name);
    const std::filesystem::path file = Expected(statement.name + ".txt");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string differences = DifferingRows(StatementText(statement), FileBytes(file));
    EXPECT_TRUE(differences.empty()) << statement.name << differences;
  }
  // The loop above already fails for a shown statement with no file; this catches an expected file
  // that no press produced.
  EXPECT_EQ(shown, ExpectedStatements()) << "a statement pressed or expected only once";
  const std::string messages =
      DifferingRows(MessagesText(run.messages), FileBytes(Expected("messages.txt")));
  EXPECT_TRUE(messages.empty()) << "message boxes" << messages;
}

TEST_P(GoldenFolder, EveryFileStoredThroughTheScreensKeepsItsBytes) {
  // Every file dated far back first: a button that stored nothing leaves its
  // file with that date.
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  for (const std::string& file : DataFileNames()) {
    if (data.Exists(file)) std::filesystem::last_write_time(data.Path(file), longAgo);
  }
  {
    App app{desktop};
    const std::vector<std::string> messages = StoreEveryFile(app, desktop, book());
    const std::string differences =
        DifferingRows(MessagesText(messages), FileBytes(Expected("save_messages.txt")));
    EXPECT_TRUE(differences.empty()) << "message boxes" << differences;
  }
  // journalNotReadWhole != book() compares an optional with a Book: it is true when the case names
  // no book or names the other one, so the journal counts as stored. A file counts as stored once
  // its time has moved past longAgo.
  for (const std::string& file : FilesStoredBy(book(), golden().journalNotReadWhole != book())) {
    EXPECT_TRUE(std::filesystem::last_write_time(data.Path(file)) > longAgo)
        << file << " was not stored";
  }
  for (const std::string& file : DataFileNames()) {
    SCOPED_TRACE(file);
    const std::filesystem::path putRight = SavedFolderOf(CaseFolder(), book()) / file;
    const std::filesystem::path golden = DataFolderOf(CaseFolder()) / file;
    // A file in saved/ holds the bytes the book's own store is expected to write; otherwise the
    // store must leave the golden bytes as they were.
    const std::string expected = FileBytes(std::filesystem::exists(putRight) ? putRight : golden);
    // A file must exist after the stores exactly when the golden folder has it, so no store adds
    // or removes a file.
    EXPECT_EQ(std::filesystem::exists(golden), data.Exists(file));
    EXPECT_EQ(FirstDifference(data.Bytes(file), expected), "");
  }

  // The stored files opened again show the same year.
  testing::RecordingDesktop again(data.Root());
  App reopened{again};
  // Sample keeps the second pass short; its statements are all among those EveryStatement presses,
  // so each has an expected file in every case.
  const BookRun run = ShowStatements(reopened, again, book(), Coverage::Sample);
  for (const ShownStatement& statement : run.statements) {
    const std::string differences =
        DifferingRows(StatementText(statement), FileBytes(Expected(statement.name + ".txt")));
    EXPECT_TRUE(differences.empty()) << statement.name << differences;
  }
}

// Figures of the expected files worked out by hand from the years' lines,
// so that a folder made again cannot quietly take on whatever the program
// prints.
struct HandFigure {
  const char* folder;     // case and book: "small_year/expected/plain"
  const char* statement;  // file name without ".txt"
  // row and col count from 0 with the header row included, as ExpectedCell reads them.
  int row;
  int col;
  const char* figure;
  const char* why;
};

// Each figure is the cell's text exactly as the expected file holds it, thousands commas included.
const HandFigure kHandFigures[] = {
    {"small_year/expected/plain", "annual_balance_sheet", 2, 2, "3,436,000",
     "bank: 1,000,000 opening + 3,216,000 in (rent, key money, deposit, owner, car park) "
     "- 780,000 out"},
    {"small_year/expected/plain", "annual_balance_sheet", 1, 2, "54,700",
     "cash: 50,000 - 3,300 - 22,000 + 30,000"},
    {"small_year/expected/plain", "annual_pl", 21, 2, "1,906,700",
     "income: 2,566,000 takings - 659,300 expenses"},
    {"small_year/expected/plain", "annual_balance_sheet", 25, 2, "18,306,700",
     "assets: cash, bank, building after depreciation, air conditioner, land, drawings"},
    {"small_year/expected/plain", "annual_balance_sheet", 25, 5, "18,306,700",
     "liabilities and capital: loan, deposits, owner's money, capital, income"},
    {"small_year/expected/taxed", "annual_pl", 1, 3, "2,199,998",
     "rent net of tax: 11 x 181,818 (200,000 / 1.1) + 200,000 (220,000 / 1.1)"},
    {"small_year/expected/taxed", "annual_pl", 3, 3, "32,727", "car park: 36,000 / 1.1"},
    {"small_year/expected/taxed", "annual_balance_sheet", 11, 3, "9,636,364",
     "building: 10,000,000 - 400,000 / 1.1 of depreciation"},
    {"small_year/expected/taxed", "annual_balance_sheet", 1, 3, "53,700",
     "cash: the plain book's 54,700 less the 1,000 posted to the input tax"},
    {"damaged_cells/expected/plain", "annual_balance_sheet", 2, 2, "3,502,000",
     "bank: the small year's 3,436,000 + the 66,000 of the line cut short"},
};

// A cell of an expected statement file; "" where the file has none.
std::string ExpectedCell(const std::filesystem::path& file, int row, int col) {
  std::istringstream lines(FileBytes(file));
  std::string line;
  for (int r = 0; r <= row; ++r) {
    if (!std::getline(lines, line)) return "";
  }
  std::istringstream cells(line);
  std::string cell;
  for (int c = 0; c <= col; ++c) {
    // Cells are split at TABs and returned still escaped, as the file holds them.
    if (!std::getline(cells, cell, '\t')) return "";
  }
  return cell;
}

TEST(GoldenFigures, AgreeWithTheYearWorkedByHand) {
  for (const HandFigure& hand : kHandFigures) {
    const std::string statement = std::string(hand.folder) + "/" + hand.statement;
    EXPECT_EQ(ExpectedCell(kGoldenRoot / (statement + ".txt"), hand.row, hand.col), hand.figure)
        << statement << ": " << hand.why;
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<GoldenCase, Book>>& info) {
  // gtest needs these names to be unique and made only of letters, digits and underscores; the
  // case names use only those.
  return std::string(std::get<0>(info.param).name) + "_" +
         testing::BookNameOf(std::get<1>(info.param));
}

// Every case is paired with each value of kBothBooks, so both tests run once per case and book.
INSTANTIATE_TEST_SUITE_P(Cases, GoldenFolder,
                         ::testing::Combine(::testing::ValuesIn(kGoldenCases), testing::kBothBooks),
                         CaseName);

}  // namespace
}  // namespace ledgerdesk::golden
