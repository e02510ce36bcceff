#include "books/data_folder_making.h"

#include <system_error>

#include "platform/system_error_text.h"
#include "platform/text_file.h"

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

// A new folder is an entry of its parent, the home folder: until that is
// flushed, a power cut can take the folder with every file saved in it. A
// flush that fails leaves the folder in use, only not known to be on the
// disk, and says so.
std::string FlushIntoHome(const std::filesystem::path& folder) {
  const std::filesystem::path made = folder.has_filename() ? folder : folder.parent_path();
  const int error = FlushFolderEntries(made.parent_path());
  if (error == 0) return "";
  return "データを保存するフォルダー「" + folder.string() +
         "」を作成しましたが、ディスクに書き込まれたことを"
         "システムが確認できませんでした。\n" +
         SystemErrorText(error);
}

}  // namespace

DataFolderMade MakeDataFolderAt(const std::filesystem::path& folder) {
  std::error_code error;
  const bool made = std::filesystem::create_directories(folder, error);
  if (!error && !std::filesystem::is_directory(folder, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (!error) return {.there = true, .message = made ? FlushIntoHome(folder) : ""};
  return {.there = false,
          .message = "データを保存するフォルダー「" + folder.string() +
                     "」を作成できませんでした。\n" + WhyNotMade(folder, error)};
}

}  // namespace ledgerdesk
