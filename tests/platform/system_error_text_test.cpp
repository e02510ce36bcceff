#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/system_error_text.h"

namespace ledgerdesk {
namespace {

// The errors a user meets read in Japanese; any other keeps the system's text.
TEST(SystemErrorText, SaysTheCommonErrorsInJapanese) {
  struct Case {
    int error;
    std::string text;
  };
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
                        Case{ENAMETOOLONG, std::strerror(ENAMETOOLONG)}}) {
    EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
  }
}

}  // namespace
}  // namespace ledgerdesk
