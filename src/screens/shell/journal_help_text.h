#pragma once

namespace ledgerdesk {

// What both journal screens' help pages say about typing a journal line.
inline constexpr const char* kJournalHelpEntry =
    "日付は、1月10日の場合、「110」と入力してください。年度は暦年基準ですので、入力不要です。"
    "摘要欄以外、すべて半角数字です。"
    "使う勘定科目のコード番号は、勘定科目の登録画面の一覧から書き出して、画面の横に置いておくと便利です。"
    "複合仕訳はできません。1行づつに分けて入力してください。";
inline constexpr const char* kJournalHelpDescription = "摘要欄の文字数は、全角で22文字までです。";

}  // namespace ledgerdesk
