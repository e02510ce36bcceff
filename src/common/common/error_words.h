#pragma once

#include <string_view>

namespace ledgerdesk {

// What the program says, in its own words, of a failure that is not a
// file's, the printer's or the system's (those speak for themselves).

// Input it could not use: what most handlers say of a line, a number or a
// figure that cannot be read.
inline constexpr std::string_view kInputErrorMessage =
    "エラーが発生しました。入力を間違えている可能性があります";

// The taxed book's rate file gives no rate it can use (TaxRateNotSetError):
// the words about the input, and where the rate is set, the rate box of the
// taxed menu and its button.
inline constexpr std::string_view kTaxRateNotSetMessage =
    "エラーが発生しました。入力を間違えている可能性があります\n"
    "消費税の税率が正しく設定されていません。\n"
    "メニュー（消費税対応版）の「消費税の税率設定」の欄に税率を半角の数字で入れて"
    "「OK」を押してから、もう一度押してください。";

// Memory ran out: nothing was changed, and the input was not at fault.
inline constexpr std::string_view kOutOfMemoryMessage =
    "メモリが不足しています。ほかのプログラムを閉じてから、もう一度操作してください。";

}  // namespace ledgerdesk
