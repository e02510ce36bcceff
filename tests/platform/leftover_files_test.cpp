// The name a save gives its temporary file, and the removal of one that a
// save cut short left behind. Which files of the data folder go at start-up:
// tests/shell/data_folder_start_test.cpp.

#include "platform/leftover_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/temporary_file_name.h"
#include "support/data_folder.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {

using testing::DataFolder;

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A name no user gives a file by chance, so that start-up takes nothing of
// the user's for a leftover (".data03c.txt.backup" once went).
TEST(TemporaryFileName, IsTheTemplateWithSixLettersOrDigits) {
  EXPECT_EQ(TemporaryFileTemplate("data03c.txt"), ".data03c.txt.ledgerdesk-save.XXXXXX");
  struct Case {
    const char* name;
    bool temporary;
  };
  for (const Case& c : {Case{".data03c.txt.ledgerdesk-save.Ab3xYz", true},
                        Case{".data03c.txt.ledgerdesk-save.000000", true},
                        Case{".data03c.txt.ledgerdesk-save.XXXXXX", true},
                        Case{"data03c.txt", false},
                        Case{".data03c.txt.backup", false},
                        Case{".data03c.txt.Ab3xYz", false},
                        Case{".data03c.txt.ledgerdesk-save.Ab3xY", false},
                        Case{".data03c.txt.ledgerdesk-save.Ab3xYzz", false},
                        Case{".data03c.txt.ledgerdesk-save.Ab3xYz.bak", false},
                        Case{".data03c.txt.ledgerdesk-save.Ab3x-z", false},
                        Case{".data03c.txt.ledgerdesk-save.Ab3x z", false},
                        Case{".data03c.txt.ledgerdesk-save_Ab3xYz", false},
                        Case{".data03c.txt.ledgerdesk-saveAb3xYz", false},
                        Case{".data03c.txt.Ledgerdesk-save.Ab3xYz", false},
                        Case{".data03c.txt_ledgerdesk-save.Ab3xYz", false},
                        Case{"data03c.txt.ledgerdesk-save.Ab3xYz", false},
                        Case{"..data03c.txt.ledgerdesk-save.Ab3xYz", false},
                        Case{".data03c2.txt.ledgerdesk-save.Ab3xYz", false},
                        Case{".other.txt.ledgerdesk-save.Ab3xYz", false},
                        Case{".data03c.txt.ledgerdesk-save.Ab3xY\xC3\xA9", false}}) {
    EXPECT_EQ(IsTemporaryFileOf(c.name, "data03c.txt"), c.temporary) << c.name;
  }
  EXPECT_FALSE(IsTemporaryFileOf("..ledgerdesk-save.Ab3xYz", ""));
}

// A save killed half-way, as a crash leaves it: the file grows past the
// process's file-size limit and the system kills the process in its write.
TEST(TemporaryFileName, NamesTheFileThatASaveCutShortLeavesBehind) {
  DataFolder data;
  data.WriteBytes("data03c.txt", "old journal\r\n");
  EXPECT_EXIT(testing::SaveKilledAfter100Bytes(data.Path("data03c.txt")),
              ::testing::KilledBySignal(SIGXFSZ), "");

  const std::vector<std::string> names = NamesIn(data.Folder());
  ASSERT_EQ(names.size(), 2u);
  const std::string& leftover = names[0];
  EXPECT_TRUE(IsTemporaryFileOf(leftover, "data03c.txt")) << leftover;
  EXPECT_FALSE(IsTemporaryFileOf(leftover, "data03c2.txt")) << leftover;
  EXPECT_EQ(data.Bytes(leftover), std::string(100, 'x'));

  EXPECT_EQ(RemoveLeftoverTemporaryFiles(data.Folder(), {"data03c.txt"}),
            std::vector<std::string>{leftover});
  EXPECT_EQ(NamesIn(data.Folder()), std::vector<std::string>{"data03c.txt"});
  EXPECT_EQ(data.Bytes("data03c.txt"), "old journal\r\n");
}

}  // namespace
}  // namespace ledgerdesk
