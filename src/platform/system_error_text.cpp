/*
 * Maps common errno values, and the program's own kNotARegularFile, to fixed Japanese messages.
 * Any other value gets the C library's strerror text.
 */
#include "platform/system_error_text.h"

#include <cerrno>
#include <cstring>

namespace ledgerdesk {

std::string SystemErrorText(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: return "ファイルまたはフォルダーがありません。";
    // A refusal by access rights and a refusal of the operation get the same message.
    case EACCES:
    case EPERM: return "アクセスが許可されていません。";
    case EISDIR: return "フォルダーです。";
    case ENOTDIR: return "フォルダーではありません。";
    case ENOSPC:
    case EDQUOT: return "ディスクに空きがありません。";
    case EROFS: return "読み取り専用のファイルシステムです。";
    case EIO: return "入出力エラーが発生しました。";
    case EFBIG: return "ファイルが大きすぎます。";
    case kNotARegularFile: return "通常のファイルではありません。";
    case ELOOP: return "リンクが循環しています。";
    default: return std::strerror(errnoValue);
  }
}

}  // namespace ledgerdesk
