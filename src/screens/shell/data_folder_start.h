#pragma once

#include <optional>

#include "app/app.h"
#include "platform/folder_lock.h"

namespace ledgerdesk {

// The start of a run on the data folder, before any book opens
// (StartOnDataFolderAt of books/data_folder_start.h): each message it tells
// is shown in one message box under the product's title. Answers the lock,
// to be kept until the program ends (one that holds nothing where no save
// can succeed anyway), or none when the program must end without opening a
// book, after the message box that says why.
std::optional<FolderLock> StartOnDataFolder(App& app);

}  // namespace ledgerdesk
