#pragma once

#include <optional>

#include "app/app.h"
#include "platform/folder_lock.h"

namespace ledgerdesk {

// The start of a run on the data folder, before any book opens: makes the
// folder when it is missing (MakeDataFolder), takes its lock so that no
// other copy of the program works on it at the same time and, with the lock
// held, removes the temporary files that saves cut short by a crash left
// there. Answers the lock, to be kept until the program ends; it holds
// nothing where no save can succeed anyway: a folder that could not be made
// (reported as before) or that this user cannot write to. Answers none
// when the program must end without opening a book, after one message box
// that says why: another copy of the program uses the folder, or the lock
// file cannot be opened. Nothing in the folder is written then.
std::optional<FolderLock> StartOnDataFolder(App& app);

}  // namespace ledgerdesk
