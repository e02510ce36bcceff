/*
 * Defines the column layouts of the plain and taxed journals, each built once on its first call
 * and then shared by reference.
 */
#include "books/journal_layout.h"

#include "books/account_tables.h"

namespace ledgerdesk {
namespace {

constexpr auto kRight = ColumnAlignment::RightCenter;
constexpr auto kLeft = ColumnAlignment::LeftCenter;

}  // namespace

const JournalLayout& PlainJournal() {
  // The trailing positions follow JournalLayout's field order; the plain book has no tax-class
  // columns, so those two are -1 and its ten fields map onto eight columns.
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

const JournalLayout& TaxedJournal() {
  // Here every field has its own column, so the positions run 0 .. 9 and Cols() is 10.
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

}  // namespace ledgerdesk
