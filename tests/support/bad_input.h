#pragma once

// Tables of bad input, each input tried once through the real screens: the
// message boxes its press shows, every screen left as it was where the press
// refuses, and the data folder's bytes changed only where the input is
// stored. One table per family of screens, each case run in both books
// unless it belongs to one.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/test_desktop.h"

namespace ledgerdesk::testing {

// Every file under a folder with its bytes, by its path from the folder
// ("hinoki/data03c.txt"); a folder that stands where a file belongs reads
// "<folder>".
using FolderBytes = std::map<std::string, std::string>;
FolderBytes BytesUnder(const std::filesystem::path& root);

// The names whose bytes differ, files that came or went included.
std::set<std::string> ChangedNames(const FolderBytes& before, const FolderBytes& after);

// The name of one of the book's files ("data03c.txt").
std::string FileOf(Book book, std::string_view BookFiles::*file);
// A data file's name in FolderBytes ("data03c.txt" -> "hinoki/data03c.txt").
std::string InData(std::string_view file);
// The names of the book's files in FolderBytes, `elsewhere` added.
std::set<std::string> NamesOf(Book book, const std::vector<std::string_view BookFiles::*>& files,
                              std::set<std::string> elsewhere = {});

// What every created screen shows, by "Screen.Widget": the title and whether
// the screen is shown, label captions, box texts, list items and selection,
// and each grid's cells.
using ScreenState = std::map<std::string, std::string>;
ScreenState StateOf(const App& app);

// One message box a press must show.
struct Box {
  ::testing::Matcher<const std::string&> text;
  std::string title;
};

// A box of the program's own words, titled with the product name.
Box Says(std::string text);
// The handlers' box for input they cannot use.
Box InputError();
// The taxed presses' box for a rate file that gives no rate they can use.
Box RateNotSet();
// The refusal of characters the files cannot hold, naming them ("「😀」「♡」").
Box Unstorable(std::string_view named);
// A file the system refused, named in the box (by the end of its path:
// "data03aa.txt", "none/memo.txt") with the system's description, under the
// product name.
Box WriteRefused(std::string_view file);
Box ReadRefused(std::string_view file);

// Whether this process writes a file whose permissions forbid it (root does).
bool WritesReadOnlyFiles();
// Takes every write permission from a file or folder.
void MakeReadOnly(const std::filesystem::path& path);
// Puts a folder where the file belongs: a file no one can replace.
void PutFolderInPlaceOf(const std::filesystem::path& file);

// One bad input: how the screens and files stand before it, the press, and
// what the press must do.
template <typename World>
struct BadInput {
  std::string name;  // its part of the test's name: letters and digits
  std::function<void(World&)> arrange;  // the book as it stands, then the input typed
  std::function<void(World&)> press;
  std::vector<Box> boxes = {};          // every box the press shows, in order
  // A refused press leaves every screen as it was, but for `changes`
  // ("form2.Label10": the red message of a failed field).
  bool refused = true;
  std::set<std::string> changes = {};
  // The book's files the press stores, and other files under the drive root
  // ("memo.txt"); every other file keeps its bytes.
  std::vector<std::string_view BookFiles::*> written = {};
  std::set<std::string> writtenElsewhere = {};
  std::function<void(World&)> check = {};  // what an accepted press must have stored or shown
  std::optional<Book> onlyIn = {};
  bool needsReadOnlyFile = false;       // makes a file read-only, which root writes all the same
};

template <typename World>
void PrintTo(const BadInput<World>& input, std::ostream* out) {
  *out << input.name;
}

template <typename World>
using BookInput = std::pair<Book, BadInput<World>>;

template <typename World>
void PrintTo(const BookInput<World>& run, std::ostream* out) {
  *out << BookNameOf(run.first) << " " << run.second.name;
}

// The table's inputs of each book, but those that belong to the other book.
template <typename World>
std::vector<BookInput<World>> InBooks(std::vector<BadInput<World>> (*table)(Book)) {
  std::vector<BookInput<World>> runs;
  for (const Book book : {Book::Plain, Book::Taxed}) {
    for (BadInput<World>& input : table(book)) {
      if (!input.onlyIn || *input.onlyIn == book) runs.emplace_back(book, std::move(input));
    }
  }
  return runs;
}

// "Plain_DateLetters", "Taxed_RateMissing".
template <typename World>
std::string RunName(const ::testing::TestParamInfo<BookInput<World>>& caseInfo) {
  return std::string(BookNameOf(caseInfo.param.first)) + "_" + caseInfo.param.second.name;
}

// Reports the boxes shown from `first` on that differ from those expected.
void ExpectBoxes(const RecordingDesktop& desktop, std::size_t first, const std::vector<Box>& boxes);
// Reports the screen entries that changed, `allowed` aside.
void ExpectSameScreens(const ScreenState& before, const ScreenState& after,
                       const std::set<std::string>& allowed);

// The fixture of a table: a data folder, the recording Desktop, the App and
// the family's World, built for the run's book (World(App&, DataFolder&,
// RecordingDesktop&, Book)).
template <typename World>
class BadInputTest : public ::testing::TestWithParam<BookInput<World>> {
 protected:
  void TryIt() {
    const auto& [book, input] = this->GetParam();
    if (input.needsReadOnlyFile && WritesReadOnlyFiles()) {
      GTEST_SKIP() << "this user writes read-only files";
    }
    World world(app, data, desktop, book);
    input.arrange(world);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the book could not be set up";
    const std::size_t shownBefore = desktop.Messages().size();
    const FolderBytes filesBefore = BytesUnder(data.Root());
    const ScreenState screensBefore = StateOf(app);

    EXPECT_NO_THROW(input.press(world));

    ExpectBoxes(desktop, shownBefore, input.boxes);
    EXPECT_EQ(ChangedNames(filesBefore, BytesUnder(data.Root())),
              NamesOf(book, input.written, input.writtenElsewhere));
    if (input.refused) ExpectSameScreens(screensBefore, StateOf(app), input.changes);
    if (input.check) input.check(world);
  }

  DataFolder data;
  TestDesktop desktop{data.Root()};
  App app{desktop};
};

}  // namespace ledgerdesk::testing
