#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/screen.h"
#include "platform/controls.h"

namespace ledgerdesk {

// The filter of the file-creation save dialog.
inline constexpr std::string_view kCreateFileFilter = "テキスト(*.txt)|*.txt|すべて(*.*)|*.*";

// What file creation writes: the name, then blanks up to the start of the next
// 14-column print zone (1 to 14 of them, a full-width character taking two
// columns, as in code page 932), and no line end.
std::string CreatedFileText(std::string_view name);

// What the two set-up screens do alike: keep the user's name and create data
// files through the save dialog.
class SetupScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  // Writes the name box to data03aa.txt as one line. A name with characters
  // the file cannot hold is refused and a file that cannot be written is
  // reported with the system's description; returns whether the name was
  // stored.
  bool StoreUserName(const TextBox& name);

  // File creation: the save dialog (which asks before it replaces a file);
  // on a chosen path, the file made and the window title set to
  // `titlePrefix` and the path, also when the file could not be written or
  // the name holds characters it cannot. A cancel changes nothing. One of
  // the book's own data files is made as the book reads it when it starts
  // empty: the name file holds the name as StoreUserName stores it, every
  // other one is empty, so the book reads it as a missing file. Any other
  // file is made of the name box's text (CreatedFileText).
  void CreateFileThroughDialog(const TextBox& name, std::string_view titlePrefix);

 private:
  void CreateDataFile(const TextBox& name);

  // The path last chosen in this screen's save dialog.
  std::filesystem::path creationPath_;
};

}  // namespace ledgerdesk
