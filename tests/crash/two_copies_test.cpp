// Two copies of the program on one data folder, each a process of its own
// with its own App and its own lock: the second is refused at start-up,
// says so in one message box and writes nothing; once the first ends, even
// killed, the next copy starts and carries on where the files stand.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "books/book.h"
#include "crash/book_files_check.h"
#include "crash/driver_process.h"
#include "support/bad_input.h"
#include "support/data_folder.h"

namespace ledgerdesk::crash {
namespace {

using namespace std::chrono_literals;
using ledgerdesk::testing::BytesUnder;
using ledgerdesk::testing::DataFolder;
using ledgerdesk::testing::FolderBytes;

DriverProcess Start(const DataFolder& data, const char* book, const std::string& lastOrHold,
                    const char* log) {
  return DriverProcess(LEDGERDESK_CRASH_DRIVER, {data.Root().string(), book, lastOrHold},
                       data.Root() / log);
}

TEST(TwoCopies, TheSecondOnAFolderInUseIsToldOnceAndWritesNothing) {
  DataFolder data;
  {
    DriverProcess earlier = Start(data, "plain", "4", "earlier.txt");
    ASSERT_EQ(earlier.Wait(), "exit 0") << earlier.Errors();
  }
  DriverProcess first = Start(data, "plain", "hold", "first.txt");
  ASSERT_EQ(first.WaitUntilReady(120s).value_or("(not ready)"), "5") << first.Errors();
  // A save the first copy has in hand, which the second must not take for
  // a leftover.
  data.WriteBytes(".data03c.txt.ledgerdesk-save.Ab3xYz", "half a journal");
  const FolderBytes before = BytesUnder(data.Folder());

  // The lock is the folder's: the other book is refused too.
  for (const char* book : {"plain", "taxed"}) {
    SCOPED_TRACE(book);
    DriverProcess second = Start(data, book, "9", "second.txt");
    EXPECT_EQ(second.Wait(), "exit 2");
    EXPECT_EQ(second.Errors(),
              "crash driver: a message box during start-up:\n"
              "  ソラミ会計: データフォルダー「" +
                  data.Folder().string() +
                  "」は、もう一つ起動しているソラミ会計が使用中です。\n"
                  "そちらを終了してから起動してください。\n");
    EXPECT_EQ(BytesUnder(data.Folder()), before);
  }

  // Killed, the first holds nothing: the next copy starts, removes the
  // leftover and registers after the first's last entry.
  ASSERT_EQ(first.Kill(), "killed");
  DriverProcess next = Start(data, "plain", "6", "next.txt");
  ASSERT_EQ(next.WaitUntilReady(120s).value_or("(not ready)"), "5") << next.Errors();
  ASSERT_EQ(next.Wait(), "exit 0") << next.Errors();
  EXPECT_FALSE(data.Exists(".data03c.txt.ledgerdesk-save.Ab3xYz"));
  BookState plain;
  ASSERT_EQ(ReadBook(data.Folder(), Book::Plain, plain), "");
  EXPECT_EQ(plain.next, 7);
  EXPECT_EQ(plain.Filled(), 6);
}

}  // namespace
}  // namespace ledgerdesk::crash
