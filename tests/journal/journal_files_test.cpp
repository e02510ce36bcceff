// How a registration meets the disk, in both books: the order in which the
// entry number and the journal reach it, and a number file that is no file.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_test_support.h"
#include "support/named_pipe.h"
#include "support/recording_file_probe.h"

namespace ledgerdesk {
namespace {

using testing::BothJournalsTest;
using testing::FileName;
using Events = std::vector<std::string>;

class JournalFiles : public BothJournalsTest {
 protected:
  std::filesystem::path JournalFile() const { return data.Path(FileName(files().journal)); }
  std::filesystem::path NumberFile() const { return data.Path(FileName(files().voucherNo)); }
};

INSTANTIATE_TEST_SUITE_P(Books, JournalFiles, testing::kBothBooks, testing::BookName);

// A test cannot cut the power, but it can hear each flush: a power cut at any
// moment keeps what was flushed and loses the rest. The new number is on
// disk, rename and all, before the journal's first byte is written, so the
// journal never holds an entry under a number the number file would hand
// out again; and the journal's rename is on disk before the registration
// returns.
TEST_P(JournalFiles, ARegistrationIsOnDiskNumberFirstBeforeItReturns) {
  Open("8", SevenEntries());
  Type("1231", "810", "110", "2500", "返金");
  testing::RecordingFileProbe probe;
  screen.registerOk.Click();

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(data.Bytes(FileName(files().voucherNo)), "9\r\n");
  const std::string number = NumberFile().string();
  const std::string journal = JournalFile().string();
  const std::string folder = data.Folder().string();
  EXPECT_EQ(probe.events, (Events{"write " + number, "bytes " + number, "entries " + folder,
                                  "write " + journal, "bytes " + journal, "entries " + folder}));
}

// A pipe where the number file should be is refused at once, like any file
// that cannot be read: nothing stored, the pipe left as it is.
TEST_P(JournalFiles, APipeInPlaceOfTheNumberFileIsRefusedWithoutWaiting) {
  Open("8", SevenEntries());
  const std::string journalBefore = data.Bytes(FileName(files().journal));
  std::filesystem::remove(NumberFile());
  testing::MakeNamedPipe(NumberFile());
  Type("1231", "810", "110", "2500", "返金");

  testing::RunWithoutWaitingOn(NumberFile(), [&] { screen.registerOk.Click(); });

  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages().back().text,
            "ファイル「" + NumberFile().string() + "」を読み込めませんでした。\n"
            "通常のファイルではありません。");
  EXPECT_TRUE(std::filesystem::is_fifo(NumberFile()));
  EXPECT_EQ(data.Bytes(FileName(files().journal)), journalBefore);
  EXPECT_EQ(testing::RowCells(screen.grid, 8)[layout().entryDate], "");
  EXPECT_EQ(screen.number.Caption(), "8");
}

}  // namespace
}  // namespace ledgerdesk
