#include "books/data_folder_start.h"

#include <string_view>

#include "books/data_files.h"
#include "books/data_folder_making.h"
#include "common/errors.h"
#include "platform/drive_path.h"
#include "platform/leftover_files.h"

namespace ledgerdesk {

DataFolderStart StartOnDataFolderAt(const std::filesystem::path& driveRoot) {
  const std::filesystem::path folder = MapDrivePath(driveRoot, data_files::kFolder);
  DataFolderStart start;
  DataFolderMade made = MakeDataFolderAt(folder);
  if (!made.message.empty()) start.messages.push_back(std::move(made.message));
  // A folder that cannot be made was told; the program goes on as before,
  // every save reporting its own failure, and nothing there to lock.
  if (!made.there) {
    start.lock.emplace();
    return start;
  }
  try {
    start.lock = FolderLock::TryLock(folder);
  } catch (const FileError& error) {
    start.messages.emplace_back(error.what());
    return start;
  }
  if (!start.lock) {
    start.messages.push_back("データフォルダー「" + folder.string() +
                             "」は、もう一つ起動しているソラミ会計が使用中です。\n"
                             "そちらを終了してから起動してください。");
    return start;
  }
  if (start.lock->Held()) {
    std::vector<std::string> names;
    for (std::string_view file : data_files::kEveryFile) {
      names.push_back(MapDrivePath(driveRoot, file).filename().string());
    }
    RemoveLeftoverTemporaryFiles(folder, names);
  }
  return start;
}

}  // namespace ledgerdesk
