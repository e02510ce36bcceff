/*
 * Defines each book's journal column layout as a function-local static built on first call, and
 * reads and writes the entry number file.
 */
#include "books/journal_layout.h"

#include <cstdint>

#include "books/account_tables.h"
#include "books/grid_file.h"
#include "common/number_text.h"

namespace ledgerdesk {
namespace {

constexpr auto kRight = ColumnAlignment::RightCenter;
constexpr auto kLeft = ColumnAlignment::LeftCenter;

}  // namespace

// The plain book has no tax columns, so debitTaxClass and creditTaxClass are -1 and the later
// positions sit one lower than in the taxed layout.
const JournalLayout& PlainJournal() {
  static const JournalLayout layout{
      Book::Plain,
      {{"ＮＯ", 700, kRight},
       {"日付", 700, kRight},
       {"ｺｰﾄﾞ", 700, kRight},
       {"借方科目", kAccountNameTwips, kLeft},
       {"ｺｰﾄﾞ", 700, kRight},
       {"貸方科目", kAccountNameTwips, kLeft},
       {"金額", 1500, kRight},
       {"摘要", 3800, kLeft}},
      0, 1, 2, 3, -1, 4, 5, -1, 6, 7};
  return layout;
}

// The ten positions here are 0..9 in column order, one per header.
const JournalLayout& TaxedJournal() {
  static const JournalLayout layout{
      Book::Taxed,
      {{"ＮＯ", 700, kRight},
       {"日付", 700, kRight},
       {"ｺｰﾄﾞ", 700, kRight},
       {"借方科目", kAccountNameTwips, kLeft},
       {"消費税", 800, kRight},
       {"ｺｰﾄﾞ", 700, kRight},
       {"貸方科目", kAccountNameTwips, kLeft},
       {"消費税", 800, kRight},
       {"金額", 1500, kRight},
       {"摘要", 3400, kLeft}},
      0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  return layout;
}

std::optional<std::string> StoredVoucherNo(const std::filesystem::path& path) {
  // A missing or empty file reads as "" and so yields none.
  std::string number = ReadOneLineFile(path);
  // Anything else would fail every registration: as good as no number, so
  // the book starts at 1 and the taken-number check moves on to a free row.
  const std::optional<std::int32_t> value = TryToInt32(number);
  // kLastVoucherNo + 1 is 6000, so a stored next number may point one past the last entry row, the
  // number after entry 5999.
  if (!value || *value < 1 || *value > kLastVoucherNo + 1) return std::nullopt;
  // The text is returned as read rather than the parsed value, so a leading blank is kept.
  return number;
}

std::string ReadVoucherNo(const std::filesystem::path& path) {
  // "1" stands in for every case StoredVoucherNo rejects.
  return StoredVoucherNo(path).value_or("1");
}

void WriteVoucherNo(const std::filesystem::path& path, std::string_view voucherNo) {
  // The number is written as given, with CR LF, and is not range-checked here.
  WriteOneLineFile(path, voucherNo);
}

}  // namespace ledgerdesk
