/*
 * Starts the run on the drive root's data folder, shows each start message in turn, then hands any
 * lock back to the caller.
 */
#include "shell/data_folder_start.h"

#include <string>

#include "app/screen.h"
#include "books/data_folder_start.h"

namespace ledgerdesk {

std::optional<FolderLock> StartOnDataFolder(App& app) {
  DataFolderStart start = StartOnDataFolderAt(app.desktop().DriveRoot());
  for (const std::string& message : start.messages) {
    app.desktop().MsgBox(message, std::string(kProductTitle));
  }
  return std::move(start.lock);
}

}  // namespace ledgerdesk
