#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/folder_lock.h"

namespace ledgerdesk {

// What the start on the data folder came to: the lock, to be kept until the
// program ends, or none when the program must end without opening a book;
// and what the user is to be told, each in one message box, in order.
struct DataFolderStart {
  std::optional<FolderLock> lock;
  std::vector<std::string> messages;
};

// The start of a run on the data folder of the drive `driveRoot` stands for,
// before any book opens: makes the folder when it is missing
// (MakeDataFolderAt), takes its lock so that no other copy of the program
// works on it at the same time and, with the lock held, removes the
// temporary files that saves cut short by a crash left there. The lock holds
// nothing where no save can succeed anyway: a folder that could not be made
// (told as MakeDataFolderAt tells it) or that this user cannot write to.
// There is no lock, after one message that says why, when another copy of
// the program uses the folder or the lock file cannot be opened; nothing in
// the folder is written then.
DataFolderStart StartOnDataFolderAt(const std::filesystem::path& driveRoot);

}  // namespace ledgerdesk
