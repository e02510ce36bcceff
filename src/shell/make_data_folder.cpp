#include "shell/make_data_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/screen.h"
#include "books/data_files.h"
#include "platform/system_error_text.h"

namespace ledgerdesk {
namespace {

// The system's reason, but for a link in the folder's place whose target is
// missing (a drive that is not there), where the system would only say that
// something of that name exists: the link's target is named instead.
std::string WhyNotMade(const std::filesystem::path& folder, std::error_code error) {
  std::error_code linkError;
  const std::filesystem::path target = std::filesystem::read_symlink(folder, linkError);
  if (linkError) return SystemErrorText(error.value());
  const bool reached = std::filesystem::exists(folder, linkError);
  if (reached || linkError) return SystemErrorText(error.value());
  const std::filesystem::path named = target.is_absolute() ? target : folder.parent_path() / target;
  return "リンク先「" + named.string() + "」がありません。";
}

}  // namespace

bool MakeDataFolder(App& app) {
  const std::filesystem::path folder = app.Path(data_files::kFolder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && !std::filesystem::is_directory(folder, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (!error) return true;
  app.desktop().MsgBox("データを保存するフォルダー「" + folder.string() +
                           "」を作成できませんでした。\n" + WhyNotMade(folder, error),
                       std::string(kProductTitle));
  return false;
}

}  // namespace ledgerdesk
