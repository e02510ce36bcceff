// How a registration meets the disk, in both books: the order in which the
// entry number and the journal reach it, and a number file that is no file.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_test_support.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "support/file_faults.h"
#include "support/named_pipe.h"
#include "support/recording_file_probe.h"

namespace ledgerdesk {
namespace {
namespace journal_files_test {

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

// Once a file's rename is made the new file is in place, even if the
// system then cannot confirm the folder's flush: the entry is stored, and
// the screen keeps the row and the number the files now hold and says so,
// so that nobody enters it again. A flush that fails before the rename is a
// failed write: everything goes back as it was.
TEST_P(JournalFiles, AFailedFlushAfterARenameKeepsWhatTheFilesHold) {
  using Synced = FileProbe::Synced;
  struct Case {
    const char* name;
    Synced failing;
    bool number;  // the number file's flush fails, else the journal's
    bool stored;
  };
  for (const Case& c : {Case{"number file's folder", Synced::FolderEntries, true, true},
                        Case{"journal's folder", Synced::FolderEntries, false, true},
                        Case{"number file's bytes", Synced::FileBytes, true, false},
                        Case{"journal's bytes", Synced::FileBytes, false, false}}) {
    SCOPED_TRACE(c.name);
    Open("8", SevenEntries());
    const testing::BookSnapshot before = Snapshot();
    const std::size_t messages = desktop.Messages().size();
    Type("1231", "810", "110", "2500", "返金");
    const std::filesystem::path failed = c.number ? NumberFile() : JournalFile();
    {
      testing::RecordingFileProbe probe;
      probe.failing = c.failing;
      probe.failingFile = failed.filename();
      screen.registerOk.Click();
    }

    ASSERT_EQ(desktop.Messages().size(), messages + 1);
    if (!c.stored) {
      EXPECT_EQ(desktop.LastMessage(), "ファイル「" + failed.string() +
                                           "」に書き込めませんでした。\n"
                                           "入出力エラーが発生しました。");
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(screen.number.Caption(), "8");
      continue;
    }
    EXPECT_EQ(desktop.LastMessage(),
              "仕訳番号 8 の仕訳を保存しました。同じ仕訳をもう一度登録する必要はありません。\n"
              "ファイル「" + failed.string() + "」は保存しましたが、"
              "ディスクに書き込まれたことをシステムが確認できませんでした。\n"
              "入出力エラーが発生しました。");
    // Grid, labels and both files tell one story: entry 8 stored, 9 next.
    const testing::BookSnapshot after = Snapshot();
    EXPECT_EQ(after.ChangedRowsSince(before), std::vector<int>{8});
    const std::vector<std::string> row = testing::RowCells(screen.grid, 8);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(layout().Cols()));
    EXPECT_EQ(row[static_cast<std::size_t>(layout().description)], "返金");
    std::string line = row.front();
    for (std::size_t col = 1; col < row.size(); ++col) line += "\t" + row[col];
    const std::vector<std::string> stored = testing::StoredLines(data, layout());
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
    EXPECT_EQ(stored[7], line);
    EXPECT_EQ(after.numberFile, "9\r\n");
    EXPECT_EQ(screen.number.Caption(), "9");
    if (!taxed()) {
      EXPECT_EQ(app.screen<form2>().Label13.Caption(), "9");
    }
    EXPECT_EQ(Inputs(), (std::vector<std::string>{"", "", "", "", ""}));
  }
}

// A journal is never stored larger than a load reads back: the line that
// would carry it past that bound is refused, naming the file and why, before
// either file is written, and its number stays shown. A shorter line still
// goes in.
TEST_P(JournalFiles, ALineThatWouldMakeTheJournalTooBigToReadIsRefusedBeforeAnythingIsWritten) {
  testing::JournalRows rows = SevenEntries();
  const std::size_t description = static_cast<std::size_t>(layout().description);
  const std::size_t room = 3000;  // left under the bound: less than the long line, more than the short
  const std::size_t filled = Utf8ToCp932(testing::JournalText(layout(), rows)).size();
  const std::size_t padding = kLargestBookFile - room - filled;
  for (int n = 1; n <= 7; ++n) {
    rows[n][description] += std::string(padding / 7 + (n == 1 ? padding % 7 : 0), 'x');
  }
  Open("8", rows);
  ASSERT_EQ(data.Bytes(FileName(files().journal)).size(), kLargestBookFile - room);
  const testing::BookSnapshot before = Snapshot();

  Type("1231", "810", "110", "2500", std::string(7000, 'y'));
  screen.registerOk.Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.LastMessage(), "ファイル「" + JournalFile().string() +
                                       "」に書き込めませんでした。\n"
                                       "ファイルが大きすぎます。16 MB を超えるファイルは、"
                                       "保存しても読み込めません。");
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(screen.number.Caption(), "8");

  Type("1231", "810", "110", "2500", "返金");
  screen.registerOk.Click();
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(data.Bytes(FileName(files().voucherNo)), "9\r\n");
  EXPECT_LE(std::filesystem::file_size(JournalFile()), kLargestBookFile);
  EXPECT_EQ(testing::RowCells(screen.grid, 8).at(description), "返金");
}

// A journal that is a link to a file not there yet (a drive not plugged in,
// a book moved away) loads as an empty one; the first registration makes the
// file where the link points and keeps the link, so the user's journal is
// the one used once the drive is back. Where the target's folder is missing
// the registration is refused, naming the link and its target, and nothing
// changes.
TEST_P(JournalFiles, AJournalLinkToAMissingFileIsSavedThroughOrRefused) {
  const std::filesystem::path drive = data.Root() / "drive";
  std::filesystem::create_directory(drive);
  for (const bool folderThere : {true, false}) {
    SCOPED_TRACE(folderThere ? "missing file" : "missing folder");
    const std::filesystem::path target =
        (folderThere ? drive : data.Root() / "unplugged") / FileName(files().journal);
    Open("1");
    std::filesystem::remove(JournalFile());
    std::filesystem::create_symlink(target, JournalFile());
    ASSERT_TRUE(testing::JournalOf(app, book()).Load().IsDone());
    const testing::BookSnapshot before = Snapshot();
    const std::size_t messages = desktop.Messages().size();
    Type("1231", "810", "110", "2500", "返金");
    screen.registerOk.Click();

    EXPECT_TRUE(std::filesystem::is_symlink(JournalFile()));
    EXPECT_EQ(std::filesystem::read_symlink(JournalFile()), target);
    if (folderThere) {
      EXPECT_EQ(desktop.Messages().size(), messages);
      const std::vector<std::string> stored = testing::StoredLines(data, layout());
      ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
      EXPECT_EQ(stored[0].substr(0, 7), "1\t1231\t");
      EXPECT_EQ(data.Bytes(FileName(files().voucherNo)), "2\r\n");
      EXPECT_EQ(screen.number.Caption(), "2");
    } else {
      ASSERT_EQ(desktop.Messages().size(), messages + 1);
      EXPECT_EQ(desktop.LastMessage(), "ファイル「" + JournalFile().string() +
                                           "」に書き込めませんでした。\n"
                                           "リンク先「" + target.string() +
                                           "」のフォルダーがありません。");
      EXPECT_FALSE(std::filesystem::exists(data.Root() / "unplugged"));
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(screen.number.Caption(), "1");
    }
  }
}

// The number file is put back when the journal then fails: a number file
// that was a link to a missing file is a link to a missing file again.
TEST_P(JournalFiles, ANumberFileLinkStaysWhenAFailedRegistrationPutsItBack) {
  const std::filesystem::path target = data.Root() / FileName(files().voucherNo);
  Open("1");
  std::filesystem::remove(NumberFile());
  std::filesystem::create_symlink(target, NumberFile());
  const testing::BookSnapshot before = Snapshot();
  Type("1231", "810", "110", "2500", "返金");
  {
    const testing::FailingWrite full(JournalFile());
    screen.registerOk.Click();
  }
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(NumberFile()));
  EXPECT_EQ(std::filesystem::read_symlink(NumberFile()), target);
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_EQ(Snapshot(), before);
}

// The first registration of a book without a number file writes one; when
// the journal then fails, the number file is removed again, and the removal
// is flushed like a rename, so that a power cut after the error cannot bring
// the number back over an empty journal.
TEST_P(JournalFiles, ANumberFileRemovedAfterAFailedRegistrationStaysRemoved) {
  Open("1");
  std::filesystem::remove(NumberFile());
  Type("1231", "810", "110", "2500", "返金");
  testing::RecordingFileProbe probe;
  probe.failingWrite = JournalFile().filename();
  screen.registerOk.Click();

  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(NumberFile()));
  const std::string number = NumberFile().string();
  const std::string folder = data.Folder().string();
  EXPECT_EQ(probe.events, (Events{"write " + number, "bytes " + number, "entries " + folder,
                                  "write " + JournalFile().string(), "entries " + folder}));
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
  EXPECT_EQ(testing::RowCells(screen.grid, 8).at(layout().entryDate), "");
  EXPECT_EQ(screen.number.Caption(), "8");
}

}  // namespace journal_files_test
}  // namespace
}  // namespace ledgerdesk
