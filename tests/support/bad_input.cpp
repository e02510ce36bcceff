/*
 * Helpers behind the bad-input tables: they snapshot the data folder's bytes and every screen's
 * shown state before a press, then compare both afterwards. They also build matchers for the
 * message boxes a press must show, and set up file-system faults such as read-only permissions or
 * a folder in place of a file. BytesUnder and ChangedNames compare the folder snapshots, while
 * NamesOf builds the expected changed names through FileOf and InData, so both sides use paths
 * relative to the drive root. StateOf flattens every screen into "Screen.Widget" keys, which
 * ExpectSameScreens compares while skipping the allowed ones.
 */
#include "support/bad_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "controls/controls.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "support/rate_not_set_text.h"
#include "support/file_bytes.h"

namespace ledgerdesk::testing {

// The data folder itself adds no entry; the files in it are keyed like "hinoki/data03c.txt", the
// same form that InData builds.
FolderBytes BytesUnder(const std::filesystem::path& root) {
  FolderBytes files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).string();
    if (entry.is_directory()) {
      // Only a folder that stands where a data file belongs counts.
      if (entry.path().extension() == ".txt") files[name] = "<folder>";
      continue;
    }
    files[name] = FileBytes(entry.path());
  }
  return files;
}

// The first pass finds names that vanished or whose bytes differ, and the second finds names that
// appeared; the set removes duplicates.
std::set<std::string> ChangedNames(const FolderBytes& before, const FolderBytes& after) {
  std::set<std::string> changed;
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    if (found == after.end() || found->second != bytes) changed.insert(name);
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) changed.insert(name);
  }
  return changed;
}

std::string InData(std::string_view file) { return "hinoki/" + std::string(file); }

// Only the part after the last backslash is kept, so a path ending in "\data03c.txt" gives
// "data03c.txt"; a path with no backslash is kept whole, because npos + 1 wraps to 0.
std::string FileOf(Book book, std::string_view BookFiles::*file) {
  const std::string_view path = PartsOf(book).files.*file;
  return std::string(path.substr(path.rfind('\\') + 1));
}

// `elsewhere` is taken by value and returned with the book's files added in InData form, so the
// default {} yields only the book's files.
std::set<std::string> NamesOf(Book book, const std::vector<std::string_view BookFiles::*>& files,
                              std::set<std::string> elsewhere) {
  for (const auto file : files) elsewhere.insert(InData(FileOf(book, file)));
  return elsewhere;
}

namespace {

std::string Joined(const Grid& grid) {
  // The "RxC" header comes first, so a resized grid differs even when its remaining cells match.
  std::string cells = std::to_string(grid.Rows()) + "x" + std::to_string(grid.Cols()) + "\n";
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) (cells += grid.TextMatrix(row, col)) += '\t';
    cells += '\n';
  }
  return cells;
}

std::string ShownState(const Widget& widget) {
  // Any widget type not listed here returns "", so it always compares equal before and after.
  if (const auto* label = dynamic_cast<const Label*>(&widget)) return label->Caption();
  if (const auto* box = dynamic_cast<const TextBox*>(&widget)) return box->Text();
  if (const auto* list = dynamic_cast<const ListBox*>(&widget)) {
    // The selection index goes first, then each item followed by '|', so a change of selection
    // alone still counts as a change.
    std::string items = std::to_string(list->ListIndex()) + ":";
    for (int i = 0; i < list->ListCount(); ++i) (items += list->List(i)) += '|';
    return items;
  }
  if (const auto* grid = dynamic_cast<const Grid*>(&widget)) return Joined(*grid);
  return {};  // buttons and fixed pages show nothing that input changes
}

}  // namespace

ScreenState StateOf(const App& app) {
  ScreenState state;
  for (const Form* screen : app.Screens()) {
    const std::string prefix = screen->Name() + ".";
    // The names in parentheses sit beside the widget names under the same screen prefix.
    state[prefix + "(title)"] = screen->Caption();
    state[prefix + "(shown)"] = screen->Visible() ? "shown" : "hidden";
    for (const Widget* widget : screen->Widgets()) {
      state[prefix + widget->Name()] = ShownState(*widget);
    }
  }
  return state;
}

// The text must match exactly, and every box built here carries the same title.
Box Says(std::string text) { return {::testing::Eq(std::move(text)), "ソラミ会計"}; }

Box InputError() { return Says("エラーが発生しました。入力を間違えている可能性があります"); }

Box RateNotSet() { return Says(std::string(kRateNotSetText)); }

Box Unstorable(std::string_view named) {
  return Says("保存できない文字が含まれています：" + std::string(named) +
              "\n別の文字に直してから、もう一度押してください。");
}

namespace {

// The program's words for the failure, naming the file, then the system's
// own description.
Box SystemSays(std::string_view file, const std::string& action) {
  // The box must begin with the program's prefix and contain "/", the file's final path part, the
  // action and a newline. It must not end there, so the system's own description has to follow;
  // the "/" means the box must show the file under a folder.
  const std::string said = "/" + std::string(file) + "」" + action + "\n";
  return {::testing::AllOf(::testing::StartsWith("ファイル「"), ::testing::HasSubstr(said),
                           ::testing::Not(::testing::EndsWith(said))),
          "ソラミ会計"};
}

}  // namespace

Box WriteRefused(std::string_view file) { return SystemSays(file, "に書き込めませんでした。"); }

Box ReadRefused(std::string_view file) { return SystemSays(file, "を読み込めませんでした。"); }

// An effective user ID of 0 is root, which ignores permission bits.
bool WritesReadOnlyFiles() { return ::geteuid() == 0; }

void MakeReadOnly(const std::filesystem::path& path) {
  // Only the write bits are removed; read and execute bits stay, so a read-only folder can still
  // be listed.
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
}

void PutFolderInPlaceOf(const std::filesystem::path& file) {
  // Removing a missing file is not an error. create_directory returns false when something is
  // already there, so a file that could not be removed ends in the throw.
  std::filesystem::remove(file);
  if (!std::filesystem::create_directory(file)) {
    throw std::runtime_error("cannot make a folder at " + file.string());
  }
}

void ExpectBoxes(const RecordingDesktop& desktop, std::size_t first,
                 const std::vector<Box>& boxes) {
  const auto& shown = desktop.Messages();
  std::string said;
  // Boxes before `first` come from arrange and are not checked; `said` lists the rest for the
  // failure message.
  for (std::size_t i = first; i < shown.size(); ++i) said += "\n  [" + shown[i].text + "]";
  // This is fatal, so a count mismatch stops the test before the loop below indexes past the boxes
  // shown.
  ASSERT_EQ(shown.size() - first, boxes.size()) << "boxes shown:" << said;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_THAT(shown[first + i].text, boxes[i].text);
    EXPECT_EQ(shown[first + i].title, boxes[i].title) << shown[first + i].text;
  }
}

void ExpectSameScreens(const ScreenState& before, const ScreenState& after,
                       const std::set<std::string>& allowed) {
  // Only keys present before the press are checked, so entries that first appear afterwards are
  // not reported; a vanished key fails fatally.
  for (const auto& [name, shown] : before) {
    if (allowed.contains(name)) continue;
    const auto found = after.find(name);
    ASSERT_NE(found, after.end()) << name;
    if (found->second != shown) {
      // Both values are cut to 200 characters to keep grid dumps readable.
      ADD_FAILURE() << name << " changed from [" << shown.substr(0, 200) << "] to ["
                    << found->second.substr(0, 200) << "]";
    }
  }
}

}  // namespace ledgerdesk::testing
