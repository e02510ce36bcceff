// Kills the crash driver with SIGKILL at random moments while it registers
// journal lines and stores account tables, starts it again on the same data
// folder, and after every kill checks what a user would find on disk.
//
// LEDGERDESK_CRASH_SEED repeats the runs (the seed is printed);
// LEDGERDESK_CRASH_KILLS changes the number of kills, shared among the runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "crash/book_files_check.h"
#include "crash/crash_workload.h"
#include "crash/driver_process.h"
#include "support/data_folder.h"

namespace ledgerdesk::crash {
namespace {

using namespace std::chrono_literals;
using ledgerdesk::testing::DataFolder;

constexpr int kDefaultKills = 300;
// A book this far on starts again in a new folder, well before its last row.
constexpr int kFreshFolderAfter = 5000;

const char* NameOf(Book book) { return book == Book::Plain ? "plain" : "taxed"; }

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text == nullptr || *text == '\0' ? fallback : std::strtol(text, nullptr, 10);
}

std::string FileName(std::string_view programPath) {
  return std::string(programPath.substr(programPath.rfind('\\') + 1));
}

// The two contents of each account table file, as the driver's steps store
// them on a fresh folder.
struct StoredTables {
  std::array<std::string, 2> openingBalances, plAccounts;

  static StoredTables Of(Book book) {
    StoredTables tables;
    for (int variant : {0, 1}) {
      DataFolder data;
      OpenedBook opened(data.Root(), book);
      EXPECT_EQ(StoreTables(opened, variant), std::nullopt);
      tables.openingBalances[variant] = data.Bytes(FileName(PartsOf(book).files.openingBalances));
      tables.plAccounts[variant] = data.Bytes(FileName(PartsOf(book).files.plAccounts));
    }
    return tables;
  }
};

class CrashSafetyTest : public ::testing::Test {
 protected:
  CrashSafetyTest() {
    for (Book book : {Book::Plain, Book::Taxed}) tables_.emplace(book, StoredTables::Of(book));
    Restart();
  }

  // A new, empty data folder.
  void Restart() {
    data_ = std::make_unique<DataFolder>();
    states_.clear();
    unfinishedNow_.clear();
    for (Book book : {Book::Plain, Book::Taxed}) states_[book].filled.assign(kJournalRows, false);
  }

  DriverProcess Start(Book book, int last) const {
    return DriverProcess(LEDGERDESK_CRASH_DRIVER,
                         {data_->Root().string(), NameOf(book), std::to_string(last)},
                         data_->Root() / "driver-errors.txt");
  }

  // Checks every file of both books after `ran`'s driver ended, and moves
  // the books' states on.
  void CheckFolder(Book ran) {
    std::vector<std::string>& unfinished = unfinishedNow_;
    ASSERT_EQ(CheckStrayFiles(data_->Folder(), unfinished), "");
    for (const std::string& name : unfinished) {
      if (seenUnfinished_.insert(data_->Folder() / name).second)
        ++unfinishedWrites_[TargetOf(name)];
    }
    for (Book book : {Book::Plain, Book::Taxed}) {
      SCOPED_TRACE(NameOf(book));
      BookState now;
      ASSERT_EQ(ReadBook(data_->Folder(), book, now), "");
      ASSERT_EQ(CheckTables(data_->Folder(), book, tables_.at(book).openingBalances,
                            tables_.at(book).plAccounts),
                "");
      ASSERT_EQ(CheckProgress(states_.at(book), now, book == ran), "");
      stored_ += now.Filled() - states_.at(book).Filled();
      states_[book] = std::move(now);
    }
  }

  std::map<Book, StoredTables> tables_;
  std::unique_ptr<DataFolder> data_;
  std::map<Book, BookState> states_;
  // Writes cut short, by the file they were to replace.
  std::map<std::string, int> unfinishedWrites_;
  std::set<std::filesystem::path> seenUnfinished_;
  // Those the last CheckFolder found.
  std::vector<std::string> unfinishedNow_;
  int stored_ = 0;
};

// The kills are shared among runs, each on data folders of its own and each
// a CTest entry, so that they go on side by side: a sanitized driver starts
// slowly, and one run of every kill would take a minute on one core.
constexpr int kRuns = 8;

class CrashSafetyRun : public CrashSafetyTest, public ::testing::WithParamInterface<int> {};

TEST_P(CrashSafetyRun, KillsAtRandomMomentsLeaveEveryFileWholeAndTheNumberAhead) {
  const int run = GetParam();
  const unsigned baseSeed =
      static_cast<unsigned>(EnvironmentNumber("LEDGERDESK_CRASH_SEED", std::random_device{}()));
  const unsigned seed = baseSeed + static_cast<unsigned>(run);
  const int allKills =
      static_cast<int>(EnvironmentNumber("LEDGERDESK_CRASH_KILLS", kDefaultKills));
  const int kills = allKills / kRuns + (run < allKills % kRuns ? 1 : 0);
  std::printf("crash safety: run %d of %d, seed %u (LEDGERDESK_CRASH_SEED=%u repeats every run), "
              "%d kills\n",
              run + 1, kRuns, seed, baseSeed, kills);
  // Out before the first kill: a run that dies on the way still shows its seed.
  std::fflush(stdout);
  RecordProperty("seed", std::to_string(seed));
  std::mt19937 random(seed);

  // A kill lands at a random moment within a window after start-up. The
  // window follows the runs: wider while runs end before their first number
  // is handed out, narrower while they get through several entries, so that
  // a slow (sanitized) build is hit in its writes as often as a fast one.
  double windowMicroseconds = 20000;
  int duringStartUp = 0;
  int gapsBefore = 0;
  const auto begun = std::chrono::steady_clock::now();

  for (int kill = 0; kill < kills; ++kill) {
    const Book book = kill % 2 == 0 ? Book::Plain : Book::Taxed;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill) + ", " +
                 NameOf(book) + " book");
    const int nextBefore = states_.at(book).next;
    const bool inStartUp = random() % 8 == 0;
    {
      DriverProcess driver = Start(book, kLastVoucherNo);
      if (inStartUp) {
        // Mostly within start-up, which reads and never writes.
        ++duringStartUp;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
      } else {
        // Its start-up read what the last kill left without a complaint, and
        // offers the number file's number.
        const std::optional<std::string> offered = driver.WaitUntilReady(120s);
        ASSERT_TRUE(offered) << driver.Errors();
        ASSERT_EQ(*offered, std::to_string(nextBefore));
        std::this_thread::sleep_for(
            std::chrono::microseconds(random() % static_cast<unsigned>(windowMicroseconds)));
      }
      const std::string ended = driver.Kill();
      ASSERT_EQ(ended, "killed") << driver.Errors();
    }
    const std::vector<std::string> unfinishedBefore = unfinishedNow_;
    CheckFolder(book);
    if (HasFatalFailure()) return;
    // A kill within start-up may come before the leftovers are removed.
    if (!inStartUp) {
      EXPECT_EQ(CheckStartRemovedUnfinished(unfinishedBefore, unfinishedNow_), "");
    }

    if (!inStartUp) {
      const int handedOut = states_.at(book).next - nextBefore;
      if (handedOut == 0) windowMicroseconds *= 1.25;
      if (handedOut > 3) windowMicroseconds *= 0.8;
      windowMicroseconds = std::clamp(windowMicroseconds, 2000.0, 2000000.0);
    }
    if (states_.at(book).next > kFreshFolderAfter) {
      for (const auto& [b, state] : states_) gapsBefore += state.Gaps();
      Restart();
    }
  }

  // Started once more on what the kills left, each book carries on and
  // ends its run cleanly: a few entries and a save of the tables.
  for (Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(std::string("the last run of the ") + NameOf(book) + " book");
    const int last = states_.at(book).next + 2 * kTablesEvery;
    DriverProcess driver = Start(book, last);
    ASSERT_EQ(driver.WaitUntilReady(120s).value_or("(not ready)"),
              std::to_string(states_.at(book).next))
        << driver.Errors();
    ASSERT_EQ(driver.Wait(), "exit 0") << driver.Errors();
    const int gaps = states_.at(book).Gaps();
    CheckFolder(book);
    if (HasFatalFailure()) return;
    // Its start removed what the kills left, and its own writes all finished.
    EXPECT_EQ(unfinishedNow_, std::vector<std::string>{});
    EXPECT_EQ(states_.at(book).next, last + 1);
    EXPECT_EQ(states_.at(book).Gaps(), gaps);
  }

  int gaps = gapsBefore;
  for (const auto& [book, state] : states_) gaps += state.Gaps();
  std::string unfinished;
  for (const auto& [file, count] : unfinishedWrites_) {
    unfinished += " " + file + " " + std::to_string(count);
  }
  std::printf(
      "crash safety: %d kills (%d during start-up) in %.1f s; %d entries "
      "stored, %d numbers "
      "handed out without their line; writes cut short:%s\n",
      kills, duringStartUp,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count(), stored_,
      gaps, unfinished.c_str());
}

INSTANTIATE_TEST_SUITE_P(Runs, CrashSafetyRun, ::testing::Range(0, kRuns));

}  // namespace
}  // namespace ledgerdesk::crash
