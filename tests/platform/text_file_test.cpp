#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/drive_path.h"
#include "platform/text_file.h"
#include "platform/text_width.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::DataFolder;

TEST(CodePage, RoundTripsTheAwkwardCharacters) {
  struct Case {
    const char* utf8;
    const char* cp932;
  };
  for (const Case& c : {Case{"ｺｰﾄﾞ", "\xBA\xB0\xC4\xDE"}, Case{"　", "\x81\x40"},
                        Case{"～", "\x81\x60"}, Case{"①", "\x87\x40"}, Case{"髙", "\xFB\xFC"},
                        Case{"\\", "\\"}, Case{"~", "~"}, Case{"現　金", "\x8C\xBB\x81\x40\x8B\xE0"}}) {
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(CodePage, NeverFailsOnWhatItCannotConvert) {
  EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");
  EXPECT_EQ(Utf8ToCp932("a\xFF" "b"), "a?b");  // not UTF-8 at all
  EXPECT_EQ(Cp932ToUtf8("a\xA0" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Cp932ToUtf8("ab\x82"), "ab\xEF\xBF\xBD");  // cut in the middle of a character
}

TEST(CodePage, NamesEachCharacterItCannotHoldOnce) {
  struct Case {
    const char* utf8;
    std::vector<std::string> unstorable;
  };
  for (const Case& c : {Case{"", {}},
                        Case{"山田　太郎 ①～髙㈱ ｶﾅ \\~", {}},
                        Case{"𠮷野家", {"𠮷"}},
                        Case{"a😀b😀c€", {"😀", "€"}},
                        Case{"Café™ ©", {"é", "™", "©"}}}) {
    EXPECT_EQ(CharactersNotInCp932(c.utf8), c.unstorable) << c.utf8;
    // Exactly the characters that writing turns into '?'.
    std::string written = c.utf8;
    for (const std::string& character : c.unstorable) {
      for (std::size_t at; (at = written.find(character)) != std::string::npos;) {
        written.replace(at, character.size(), "?");
      }
    }
    EXPECT_EQ(Utf8ToCp932(c.utf8), Utf8ToCp932(written)) << c.utf8;
  }
}

TEST(TextFile, ReadsLinesWhateverTheirEnds) {
  DataFolder data;
  data.WriteBytes("a.txt", "one\r\ntwo\r\n\r\nlast");
  EXPECT_EQ(ReadTextLines(data.Path("a.txt")),
            (std::vector<std::string>{"one", "two", "", "last"}));
  data.WriteBytes("b.txt", "");
  EXPECT_TRUE(ReadTextLines(data.Path("b.txt")).empty());
  EXPECT_TRUE(ReadTextLines(data.Path("missing.txt")).empty());
  data.WriteBytes("c.txt", "\r\n");
  EXPECT_EQ(ReadTextLines(data.Path("c.txt")), (std::vector<std::string>{""}));
}

// A run of CRs before an LF ends one line, as CR LF does (a file whose line
// ends were converted twice); each CR that no LF follows ends a line of its
// own, as each LF does.
TEST(TextFile, ARunOfCRsBeforeAnLFEndsOneLine) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\r\r\nb\r\r\n", {"a", "b"}},
      {"a\r\r\r\nb", {"a", "b"}},
      {"a\r\r\n\r\r\nb", {"a", "", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\r\r\rb", {"a", "", "", "b"}},
      {"a\r\r", {"a", ""}},
      {"a\n\n", {"a", ""}},
      {"\r\r\n", {""}},
      {"a\n\r\nb", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    ForEachLine(c.text, [&lines](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, c.lines) << ::testing::PrintToString(c.text);
  }
}

TEST(TextFile, ReadsAFilesBytesExactly) {
  DataFolder data;
  data.WriteBytes("data03no.txt", "\x8C\xBB\r\n\n\r");
  EXPECT_EQ(ReadFileBytes(data.Path("data03no.txt")), "\x8C\xBB\r\n\n\r");
  data.WriteBytes("empty.txt", "");
  EXPECT_EQ(ReadFileBytes(data.Path("empty.txt")), "");
  EXPECT_EQ(ReadFileBytes(data.Path("missing.txt")), std::nullopt);
}

TEST(TextFile, ReplacingKeepsTheOldFileWhenTheWriteFails) {
  DataFolder data;
  ReplaceTextFile(data.Path("x.txt"), "現金\r\n");
  EXPECT_EQ(data.Bytes("x.txt"), "\x8C\xBB\x8B\xE0\r\n");
  if (::geteuid() != 0) {
    ::chmod(data.Folder().c_str(), 0500);
    EXPECT_THROW(ReplaceTextFile(data.Path("x.txt"), "new\r\n"), FileError);
    ::chmod(data.Folder().c_str(), 0700);
    EXPECT_EQ(data.Bytes("x.txt"), "\x8C\xBB\x8B\xE0\r\n");
  }
  data.RemoveFolder();
  try {
    ReplaceTextFile(data.Path("x.txt"), "new\r\n");
    FAIL() << "a save into a missing folder reported success";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("ファイルまたはフォルダーがありません。"), std::string::npos);
  }
}

// A failure says in Japanese what could not be done, and to which file,
// then what the system found, in Japanese too.
TEST(TextFile, AFailureSaysWhichFileCouldNotBeReadOrWritten) {
  DataFolder data;
  std::filesystem::create_directory(data.Path("folder.txt"));
  struct Case {
    const char* what;
    std::function<void()> step;
    std::filesystem::path file;
    const char* action;
    const char* description;
  };
  const std::vector<Case> cases = {
      {"read a folder", [&] { ReadTextLines(data.Path("folder.txt")); }, data.Path("folder.txt"),
       "」を読み込めませんでした。\n", "フォルダーです。"},
      {"write over a folder", [&] { ReplaceTextFile(data.Path("folder.txt"), "x"); },
       data.Path("folder.txt"), "」に書き込めませんでした。\n", "フォルダーです。"},
      {"write into a missing folder",
       [&] { ReplaceTextFile(data.Root() / "none" / "data03aa.txt", "x"); },
       data.Root() / "none" / "data03aa.txt", "」に書き込めませんでした。\n",
       "ファイルまたはフォルダーがありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.step();
      ADD_FAILURE() << "no failure reported";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "ファイル「" + c.file.string() + c.action + c.description);
    }
  }
}

// One bound for reading and writing: a file of the bound's size is saved
// and read back; one byte more is refused before anything is written,
// naming the file and why, and the old file stays.
TEST(TextFile, NoSaveWritesAFileTheLoadWouldRefuse) {
  DataFolder data;
  const std::string largest(kLargestBookFile, 'a');
  ReplaceFileBytes(data.Path("x.txt"), largest);
  EXPECT_EQ(ReadFileBytes(data.Path("x.txt")), largest);
  try {
    ReplaceFileBytes(data.Path("x.txt"), largest + "b");
    ADD_FAILURE() << "a file too big to read back was saved";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "ファイル「" + data.Path("x.txt").string() +
                                             "」に書き込めませんでした。\n"
                                             "ファイルが大きすぎます。16 MB を超えるファイルは、"
                                             "保存しても読み込めません。");
  }
  EXPECT_EQ(ReadFileBytes(data.Path("x.txt")), largest);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.Folder())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(TextFile, ReplacingFollowsALinkAndKeepsPermissions) {
  DataFolder data;
  ReplaceTextFile(data.Path("real.txt"), "old\r\n");
  ::chmod(data.Path("real.txt").c_str(), 0640);
  std::filesystem::create_symlink(data.Path("real.txt"), data.Path("link.txt"));
  ReplaceTextFile(data.Path("link.txt"), "new\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(data.Path("link.txt")));
  EXPECT_EQ(data.Bytes("real.txt"), "new\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(data.Path("real.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(TextFile, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  DataFolder data;
  ReplaceTextFile(data.Path("ro.txt"), "keep\r\n");
  ::chmod(data.Path("ro.txt").c_str(), 0444);
  EXPECT_THROW(ReplaceTextFile(data.Path("ro.txt"), "lost\r\n"), FileError);
  EXPECT_EQ(data.Bytes("ro.txt"), "keep\r\n");
}

TEST(TextFile, LeavesNoTemporaryFileBehind) {
  DataFolder data;
  ReplaceTextFile(data.Path("x.txt"), "a\r\n");
  ReplaceTextFile(data.Path("x.txt"), "b\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.Folder())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(DrivePath, MapsDriveCAndNothingElse) {
  EXPECT_EQ(MapDrivePath("/home/u", "c:\\hinoki\\data03c.txt"), "/home/u/hinoki/data03c.txt");
  EXPECT_EQ(MapDrivePath("/home/u", "C:\\hinoki\\"), "/home/u/hinoki");
  EXPECT_EQ(MapDrivePath("/home/u", "c:\\..\\..\\etc\\passwd"), "/home/u/etc/passwd");
  EXPECT_EQ(MapDrivePath("/home/u", "/tmp/name.txt"), "/tmp/name.txt");
}

// The drive c:\ is the user's home: from HOME, or from the account entry
// where HOME is unset or empty; never the root of the file system.
TEST(DrivePath, TheHomeFolderIsNeverTheRoot) {
  using Home = std::optional<std::filesystem::path>;
  struct Case {
    const char* home;  // nullptr: HOME unset
    Home account;
    Home chosen;
  };
  for (const Case& c : {Case{"/home/u", "/home/account", "/home/u"},
                        Case{nullptr, "/home/account", "/home/account"},
                        Case{"", "/home/account", "/home/account"},
                        Case{"/", "/home/account", "/home/account"},
                        Case{nullptr, "/", std::nullopt},
                        Case{"", "", std::nullopt},
                        Case{nullptr, std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(c.home == nullptr ? "unset" : c.home);
    EXPECT_EQ(ChooseHomeFolder(c.home, [&] { return c.account; }), c.chosen);
  }
}

// Started with HOME unset, as from some service managers, the program takes
// the home of the user's account, not the root.
TEST(DrivePath, WithoutHomeTheAccountsHomeIsTaken) {
  const char* set = std::getenv("HOME");
  const std::string saved = set == nullptr ? "" : set;
  const struct passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  const std::filesystem::path account = entry->pw_dir;
  ::unsetenv("HOME");
  const std::optional<std::filesystem::path> unset = HomeFolder();
  ::setenv("HOME", "", 1);
  const std::optional<std::filesystem::path> empty = HomeFolder();
  if (set != nullptr) ::setenv("HOME", saved.c_str(), 1);
  if (account.empty() || account == "/") {
    EXPECT_EQ(unset, std::nullopt);
  } else {
    EXPECT_EQ(unset, account);
  }
  EXPECT_EQ(empty, unset);
}

TEST(TextWidth, CountsCharactersNotBytes) {
  EXPECT_EQ(CharCount("青色申告特別控除前の所得金額"), 14);
  EXPECT_EQ(LeftChars("青色申告特別控除前の所得金額", 9), "青色申告特別控除前");
  EXPECT_EQ(DisplayColumns("ｺｰﾄﾞ"), 4);
  EXPECT_EQ(DisplayColumns("現金A"), 5);
}

TEST(TextWidth, CutsATextThatFitsWhole) {
  EXPECT_EQ(LeftChars("ab", 5), "ab");
  EXPECT_EQ(LeftChars("現金", 2), "現金");
  EXPECT_EQ(LeftChars("現金A", 2), "現金");
  EXPECT_EQ(LeftChars("現金A", 3), "現金A");
  EXPECT_EQ(LeftChars("abc", 0), "");
}

TEST(TextWidth, GivesEveryKindOfCharacterItsColumns) {
  struct Case {
    const char* text;
    int columns;
  };
  const Case cases[] = {
      {"", 0},
      {"  1,500", 7},
      {"給湯器交換工事　第12号室", 24},  // kanji, kana and the full-width blank
      {"ＮＯ", 4},                       // full-width letters
      {"ｶﾞｽ代", 5},                      // half-width katakana beside a kanji
      {"\xEF\xBD\xA1\xEF\xBE\x9F", 2},   // the first and the last half-width katakana
      {"\xEF\xBD\xA0", 2},               // the full-width character just before them
      {"caf\xC3\xA9", 5},                // a two-byte character
      {"\xE3\x81", 2},                   // a character cut short at the end
      {"\xE3\x81X", 3},                  // and one cut short before a letter
      {"\xE0\x81\x81", 1},               // an over-long letter reads as the letter
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayColumns(c.text), c.columns) << c.text;
}

}  // namespace
}  // namespace ledgerdesk
