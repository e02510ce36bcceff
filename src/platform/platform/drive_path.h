#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace ledgerdesk {

// The program names its files as on its home system ("c:\hinoki\data03c.txt").
// The drive c:\ maps to `driveRoot` (the user's home in the program, a
// temporary folder in tests) and each '\' is a folder separator. A path that
// does not start with a drive is taken as it stands.
std::filesystem::path MapDrivePath(const std::filesystem::path& driveRoot,
                                   std::string_view programPath);

// The user's home folder, which stands for the drive c:\ in the program:
// HOME, or where HOME is unset or empty the home of the user's account entry.
// Never the root of the file system, where the data folder would be /hinoki,
// beside the system's own folders: none when no other home is found.
std::optional<std::filesystem::path> HomeFolder();

// HomeFolder's choice, between the HOME variable (nullptr when unset) and the
// account entry's home, asked only when HOME gives none.
std::optional<std::filesystem::path> ChooseHomeFolder(
    const char* homeVariable,
    const std::function<std::optional<std::filesystem::path>()>& accountHome);

// What the program says, before it ends, when it finds no home folder.
inline constexpr std::string_view kNoHomeFolderMessage =
    "ホームフォルダーが分からないため、データを保存するフォルダーを決められません。\n"
    "環境変数 HOME にホームフォルダーを設定してから起動してください。";

}  // namespace ledgerdesk
