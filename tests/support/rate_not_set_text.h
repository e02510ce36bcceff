#pragma once

// What every taxed compute button and tax ledger says over a rate file that
// gives no rate to take the tax out with: where the rate is set.

#include <string_view>

namespace ledgerdesk::testing {

inline constexpr std::string_view kRateNotSetText =
    "エラーが発生しました。入力を間違えている可能性があります\n"
    "消費税の税率が正しく設定されていません。\n"
    "メニュー（消費税対応版）の「消費税の税率設定」の欄に税率を半角の数字で入れて"
    "「OK」を押してから、もう一度押してください。";

}  // namespace ledgerdesk::testing
