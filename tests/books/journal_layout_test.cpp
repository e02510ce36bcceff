/*
 * Checks the journal grids of both books as they are laid out, with their row and column counts,
 * the fixed header row, the headings, column widths and alignment. It also checks where the taxed
 * book's extra tax columns fall. Last, it checks how the voucher number file reads when blank or
 * missing and how it is written.
 */
#include "books/journal_layout.h"

#include <gtest/gtest.h>

#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

TEST(JournalGrid, LayoutsOfBothBooks) {
  Grid plain = MakeJournalGrid(PlainJournal());
  LayOutJournalGrid(plain, PlainJournal());
  EXPECT_EQ(plain.Rows(), 6000);
  EXPECT_EQ(plain.Cols(), 8);
  EXPECT_EQ(plain.FixedRows(), 1);
  EXPECT_EQ(plain.FixedCols(), 0);
  const char* plainHeaders[] = {"ＮＯ", "日付", "ｺｰﾄﾞ", "借方科目", "ｺｰﾄﾞ", "貸方科目", "金額", "摘要"};
  const int plainWidths[] = {700, 700, 700, 1500, 700, 1500, 1500, 3800};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(plain.TextMatrix(0, c), plainHeaders[c]);
    EXPECT_EQ(plain.ColWidth(c), plainWidths[c]);
  }
  EXPECT_EQ(plain.ColAlignment(3), ColumnAlignment::LeftCenter);
  EXPECT_EQ(plain.ColAlignment(6), ColumnAlignment::RightCenter);

  Grid taxed = MakeJournalGrid(TaxedJournal());
  LayOutJournalGrid(taxed, TaxedJournal());
  EXPECT_EQ(taxed.Cols(), 10);
  EXPECT_EQ(taxed.TextMatrix(0, 4), "消費税");
  EXPECT_EQ(taxed.TextMatrix(0, 7), "消費税");
  EXPECT_EQ(taxed.ColWidth(9), 3400);
  // The taxed book's two tax columns push the amount to index 8; the plain layout has no tax class
  // column, so its index is -1.
  EXPECT_EQ(TaxedJournal().amount, 8);
  EXPECT_EQ(PlainJournal().debitTaxClass, -1);
}

// A missing file or a line of only blanks reads as "1"; a leading blank before digits is kept as
// read; a write adds a CR LF.
TEST(VoucherNoFile, BlankOrMissingReadsAsOneAndALeadingBlankIsKept) {
  testing::DataFolder data;
  EXPECT_EQ(ReadVoucherNo(data.Path("data03no.txt")), "1");
  data.Write("data03no.txt", "\r\n");
  EXPECT_EQ(ReadVoucherNo(data.Path("data03no.txt")), "1");
  data.Write("data03no.txt", "   \r\n");
  EXPECT_EQ(ReadVoucherNo(data.Path("data03no.txt")), "1");
  data.Write("data03no.txt", " 12\r\n");
  EXPECT_EQ(ReadVoucherNo(data.Path("data03no.txt")), " 12");
  WriteVoucherNo(data.Path("data03no.txt"), "13");
  EXPECT_EQ(data.Bytes("data03no.txt"), "13\r\n");
}

}  // namespace
}  // namespace ledgerdesk
