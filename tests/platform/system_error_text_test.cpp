/*
 * Checks that SystemErrorText gives Japanese text for the error numbers users meet, with some
 * pairs of errors sharing one sentence, and that any other number is reported by its value. A
 * second test sweeps errno values 1 to 133 and requires that no result contains an ASCII letter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "platform/system_error_text.h"

namespace ledgerdesk {
namespace {

// The errors a user meets read in Japanese; any other is named by its number,
// never in the system's English.
TEST(SystemErrorText, SaysTheCommonErrorsInJapanese) {
  struct Case {
    int error;
    std::string text;
  };
  // EACCES and EPERM, ENOSPC and EDQUOT, and kNotARegularFile and ENXIO each map to the same
  // sentence. ECHILD stands for the fallback, which embeds the number itself.
  for (const Case& c : {Case{ENOENT, "ファイルまたはフォルダーがありません。"},
                        Case{EACCES, "アクセスが許可されていません。"},
                        Case{EPERM, "アクセスが許可されていません。"},
                        Case{EISDIR, "フォルダーです。"},
                        Case{ENOTDIR, "フォルダーではありません。"},
                        Case{ENOSPC, "ディスクに空きがありません。"},
                        Case{EDQUOT, "ディスクに空きがありません。"},
                        Case{EROFS, "読み取り専用のファイルシステムです。"},
                        Case{EIO, "入出力エラーが発生しました。"},
                        Case{EFBIG, "ファイルが大きすぎます。"},
                        Case{kNotARegularFile, "通常のファイルではありません。"},
                        Case{ELOOP, "リンクが循環しています。"},
                        Case{ENXIO, "通常のファイルではありません。"},
                        Case{EEXIST, "同じ名前のファイルまたはフォルダーが既にあります。"},
                        Case{ENAMETOOLONG, "ファイル名が長すぎます。"},
                        Case{ENOLCK, "ファイルをロックできません。"},
                        Case{EOPNOTSUPP, "このファイルシステムでは、この操作はできません。"},
                        Case{ENOMEM, "メモリが不足しています。"},
                        Case{EMFILE, "開いているファイルが多すぎます。"},
                        Case{ECHILD, "システムのエラーが発生しました（エラー番号 " +
                                         std::to_string(ECHILD) + "）。"}}) {
    // Streaming c.error names the failing number, since the expected text alone may be shared.
    EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
  }
}

// Whatever the system answers, the user reads no English.
TEST(SystemErrorText, NeverGivesTheSystemsEnglish) {
  for (int error = 1; error < 134; ++error) {
    const std::string text = SystemErrorText(error);
    // The cast keeps the UTF-8 bytes above 0x7F non-negative, as isalpha requires.
    EXPECT_TRUE(std::none_of(text.begin(), text.end(),
                             [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        << error << ": " << text;
  }
}

}  // namespace
}  // namespace ledgerdesk
