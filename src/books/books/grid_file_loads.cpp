/*
 * Keeps, for each file path, what that path's last load or paste failed to take. It refuses to
 * save over such a path, listing each loss and how to read the file again. A path never loaded, or
 * last loaded whole, is saved freely.
 */
#include "books/grid_file_loads.h"

#include <string>

#include "common/errors.h"
#include "platform/text_file.h"

namespace ledgerdesk {

void GridFileLoads::Load(CellTable& cells, const std::filesystem::path& path) {
  Paste(cells, path, ReadText(path));
}

void GridFileLoads::Paste(CellTable& cells, const std::filesystem::path& path,
                          std::string_view text) {
  const GridFileLoad found = PasteGridFileText(cells, text);
  if (found.ReadWhole()) {
    // A whole load forgets any earlier loss at this path, so a fixed file read again lets saving
    // go on.
    notReadWhole_.erase(path);
  } else {
    // Only the last load counts: a later partial load replaces the earlier record.
    notReadWhole_[path] = found;
  }
}

void GridFileLoads::RefuseSavingOver(const std::filesystem::path& path,
                                     ReadAgainBy readAgain) const {
  const auto it = notReadWhole_.find(path);
  // A path with no recorded loss returns without throwing, which lets Save go on to write.
  if (it == notReadWhole_.end()) return;
  const GridFileLoad& load = it->second;
  std::string message =
      "ファイル「" + path.string() + "」は、保存すると内容の一部が失われるため、保存しませんでした。\n";
  if (load.firstLineNotCp932 != 0) {
    message += "・" + std::to_string(load.firstLineNotCp932) +
               "行目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。"
               "保存すると「?」に変わり、元に戻せなくなります。\n";
  }
  if (load.linesBeyondLastRow) {
    // Worked case: a table that takes 100 lines warns that lines from 101 on would be lost.
    message += "・この帳簿が持てる" + std::to_string(load.linesTaken) +
               "行より多くの行があります。保存すると" + std::to_string(load.linesTaken + 1) +
               "行目から後が消えてしまいます。\n";
  }
  if (load.firstLineWithSurplusCells != 0) {
    message += "・" + std::to_string(load.firstLineWithSurplusCells) + "行目に、この表が持てる" +
               std::to_string(load.cellsTaken) + "列より多くのセルがあります。保存すると" +
               std::to_string(load.cellsTaken + 1) + "列目から後のセルが消えてしまいます。\n";
  }
  // The closing line says whether to reopen the book or to press the table's own load button.
  message += readAgain == ReadAgainBy::OpeningTheBook
                 ? "ファイルを直してから、帳簿を開き直してください。"
                 : "ファイルを直してから、この表の「ファイル開」を押して読み込み直してください。";
  throw FileError(message);
}

void GridFileLoads::Save(const CellTable& cells, const std::filesystem::path& path,
                         ReadAgainBy readAgain) const {
  // A refusal throws before SaveGridFile, so the file on disk is left as it was.
  RefuseSavingOver(path, readAgain);
  SaveGridFile(cells, path);
}

}  // namespace ledgerdesk
