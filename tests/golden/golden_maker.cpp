// Makes the golden folders again: each year kept through the program's
// screens into an empty data folder, its files copied into
// <golden>/<case>/data, and what the program then shows for them written
// under <golden>/<case>/expected. Usage: ledgerdesk_golden_maker <golden>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "golden/golden_cases.h"
#include "golden/golden_files.h"
#include "golden/golden_run.h"
#include "golden/golden_years.h"
#include "support/data_folder.h"

namespace ledgerdesk::golden {
namespace {

// Every case is written for both books, plain first.
constexpr Book kBooks[] = {Book::Plain, Book::Taxed};

// Maps a case name from kGoldenCases to the function that keeps its year through the screens; a
// case listed there without a year here stops the maker with an error.
std::function<void(App&)> YearOf(const std::string& name) {
  if (name == "small_year") return KeepSmallYear;
  if (name == "full_year") return KeepFullYear;
  if (name == "damaged_cells") return KeepDamagedYear;
  throw std::runtime_error("no year for the case " + name);
}

// Keeps the year in a fresh scratch folder and refuses the result if any message box was shown on
// the way. It then replaces the case's data folder with just the data files the scratch folder
// holds.
void MakeDataFolder(const std::filesystem::path& caseFolder, const std::string& name) {
  testing::DataFolder scratch;
  testing::RecordingDesktop desktop(scratch.Root());
  App app(desktop);
  YearOf(name)(app);
  if (!desktop.Messages().empty()) {
    throw std::runtime_error("keeping " + name + " showed: " + desktop.Messages()[0].text);
  }
  // The old data folder is removed first, so a file the new year no longer writes does not survive
  // from an earlier make.
  std::filesystem::remove_all(DataFolderOf(caseFolder));
  std::filesystem::create_directories(DataFolderOf(caseFolder));
  CopyDataFiles(scratch.Folder(), DataFolderOf(caseFolder));
}

// Writes the book's expected folder in two passes, each on its own fresh copy of the case's data:
// the first shows the statements and records their message boxes, the second stores every file
// through the screens.
void WriteExpected(const std::filesystem::path& caseFolder, const GoldenCase& golden, Book book) {
  const std::filesystem::path expected = ExpectedFolderOf(caseFolder, book);
  std::filesystem::remove_all(expected);
  {
    testing::DataFolder scratch;
    CopyDataFiles(DataFolderOf(caseFolder), scratch.Folder());
    testing::RecordingDesktop desktop(scratch.Root());
    App app(desktop);
    const BookRun run = ShowStatements(app, desktop, book, golden.coverage);
    for (const ShownStatement& statement : run.statements) {
      WriteFileBytes(expected / (statement.name + ".txt"), StatementText(statement));
    }
    WriteFileBytes(expected / "messages.txt", MessagesText(run.messages));
  }
  testing::DataFolder scratch;
  CopyDataFiles(DataFolderOf(caseFolder), scratch.Folder());
  testing::RecordingDesktop desktop(scratch.Root());
  App app(desktop);
  WriteFileBytes(expected / "save_messages.txt", MessagesText(StoreEveryFile(app, desktop, book)));
  // Only files whose bytes the store pass changed go into saved/; the golden test reads a file
  // there in place of the data folder's copy.
  for (const std::string& file : DataFileNames()) {
    const std::string saved = FileBytes(scratch.Path(file));
    if (saved != FileBytes(DataFolderOf(caseFolder) / file)) {
      WriteFileBytes(SavedFolderOf(caseFolder, book) / file, saved);
    }
  }
}

}  // namespace
}  // namespace ledgerdesk::golden

int main(int argc, char** argv) {
  using namespace ledgerdesk::golden;
  // Exits with 2 for wrong usage, 1 for any error while making, and 0 once every case is made.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <tests/golden folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path root = argv[1];
    for (const GoldenCase& golden : kGoldenCases) {
      const std::filesystem::path caseFolder = root / golden.name;
      MakeDataFolder(caseFolder, golden.name);
      for (ledgerdesk::Book book : kBooks) WriteExpected(caseFolder, golden, book);
      std::printf("%s\n", caseFolder.string().c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
