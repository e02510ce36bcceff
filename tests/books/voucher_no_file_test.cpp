/*
 * Checks that a missing, empty or all-blank voucher number file reads as "1", that other text
 * comes back as read with its leading blank kept, and that a write stores the number followed by
 * CRLF.
 */
#include "books/voucher_no_file.h"

#include <gtest/gtest.h>

#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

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
