/*
 * Turns an error number into the short Japanese sentence that a file message puts on its second
 * line. Related numbers share one sentence, such as ENOSPC with EDQUOT, and the file layer's own
 * kNotARegularFile goes with ENXIO.
 */
#include "platform/system_error_text.h"

#include <cerrno>

namespace ledgerdesk {

std::string SystemErrorText(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: return "ファイルまたはフォルダーがありません。";
    case EACCES:
    case EPERM: return "アクセスが許可されていません。";
    case EISDIR: return "フォルダーです。";
    case ENOTDIR: return "フォルダーではありません。";
    case ENOSPC:
    case EDQUOT: return "ディスクに空きがありません。";
    case EROFS: return "読み取り専用のファイルシステムです。";
    case EIO: return "入出力エラーが発生しました。";
    case EFBIG:
    case EOVERFLOW: return "ファイルが大きすぎます。";
    // A socket, or a device with nothing behind it, cannot be opened.
    case ENXIO:
    // kNotARegularFile is -1, which no positive errno value can equal, so it never clashes with
    // the system's numbers here.
    case kNotARegularFile: return "通常のファイルではありません。";
    case ELOOP: return "リンクが循環しています。";
    case EEXIST: return "同じ名前のファイルまたはフォルダーが既にあります。";
    case ENAMETOOLONG: return "ファイル名が長すぎます。";
    case EBUSY:
    case ETXTBSY: return "ほかのプログラムが使用中です。";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます。";
    case ENOMEM: return "メモリが不足しています。";
    case ENOLCK: return "ファイルをロックできません。";
    case EOPNOTSUPP:
    case EINVAL: return "このファイルシステムでは、この操作はできません。";
    case EAGAIN: return "一時的に使用できません。もう一度操作してください。";
    case EINTR: return "操作が中断されました。もう一度操作してください。";
    case ESTALE:
    case ENODEV: return "ファイルのあるドライブにつながりません。";
    case EXDEV: return "別のドライブにあるため、操作できません。";
    default:
      // Any unlisted number is named by its decimal value, never by the system's English text.
      return "システムのエラーが発生しました（エラー番号 " + std::to_string(errnoValue) + "）。";
  }
}

}  // namespace ledgerdesk
