#include "shell/data_folder_start.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen.h"
#include "books/data_files.h"
#include "common/errors.h"
#include "platform/leftover_files.h"
#include "shell/make_data_folder.h"

namespace ledgerdesk {

std::optional<FolderLock> StartOnDataFolder(App& app) {
  // A folder that cannot be made was reported; the program goes on as
  // before, every save reporting its own failure, and nothing there to lock.
  if (!MakeDataFolder(app)) return FolderLock();
  const std::filesystem::path folder = app.Path(data_files::kFolder);
  std::optional<FolderLock> lock;
  try {
    lock = FolderLock::TryLock(folder);
  } catch (const FileError& error) {
    app.desktop().MsgBox(error.what(), std::string(kProductTitle));
    return std::nullopt;
  }
  if (!lock) {
    app.desktop().MsgBox("データフォルダー「" + folder.string() +
                             "」は、もう一つ起動しているソラミ会計が使用中です。\n"
                             "そちらを終了してから起動してください。",
                         std::string(kProductTitle));
    return std::nullopt;
  }
  if (lock->Held()) {
    std::vector<std::string> names;
    for (std::string_view file : data_files::kEveryFile) {
      names.push_back(app.Path(file).filename().string());
    }
    RemoveLeftoverTemporaryFiles(folder, names);
  }
  return lock;
}

}  // namespace ledgerdesk
