// The input-tax and output-tax ledgers of the taxed ledger screen and the
// tax rows of the taxed balance sheet take the same "課税" sides, also on a
// code that is no whole number.

#include <string>

#include <gtest/gtest.h>

#include "annual_statement_fixture.h"
#include "ledger/form25.h"

namespace ledgerdesk {
namespace {
namespace tax_part_agreement_test {

class TaxPartAgreement : public testing::AnnualStatementTest {
 protected:
  // The running balance of the tax ledger's last row.
  std::string TaxLedgerBalance(bool input) {
    Form25& ledger = app.screen<Form25>();
    ledger.Command2.Click();  // クリアー
    if (input) {
      ledger.Command5.Click();
    } else {
      ledger.Command6.Click();
    }
    const Grid& grid = ledger.MSFlexGrid1;
    return grid.TextMatrix(grid.Rows() - 1, 7);
  }
};

TEST_F(TaxPartAgreement, TheTaxLedgersAndTheBalanceSheetTakeTheSameSides) {
  const Book book = Book::Taxed;
  WriteRate("10");
  SaveAccountFiles(book);
  PostAll(book, {{"1231", "639.6", "110", "1,100", "課税", "不課税"},
                 {"1231", "110", "705", "2,200", "不課税", "課税"},
                 {"1231", "110", "720.4", "3,300", "不課税", "課税"}});
  PrepareAnnual(book);
  ComputePL(book);
  ComputeSheet(book);
  ASSERT_TRUE(desktop.Messages().empty());

  EXPECT_EQ(Sheet(book).TextMatrix(19, LeftAmount(book)), "100");
  EXPECT_EQ(Sheet(book).TextMatrix(4, RightAmount(book)), "200");
  EXPECT_EQ(TaxLedgerBalance(true), "100");
  EXPECT_EQ(TaxLedgerBalance(false), "200");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace tax_part_agreement_test
}  // namespace
}  // namespace ledgerdesk
