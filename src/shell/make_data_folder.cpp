#include "shell/make_data_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/screen.h"
#include "books/data_files.h"
#include "platform/system_error_text.h"

namespace ledgerdesk {

bool MakeDataFolder(App& app) {
  const std::filesystem::path folder = app.Path(data_files::kFolder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && !std::filesystem::is_directory(folder, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (!error) return true;
  app.desktop().MsgBox("データを保存するフォルダー「" + folder.string() +
                           "」を作成できませんでした。\n" + SystemErrorText(error.value()),
                       std::string(kProductTitle));
  return false;
}

}  // namespace ledgerdesk
