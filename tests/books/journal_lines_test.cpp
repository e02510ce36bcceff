// The journal writer of the tests and benchmarks: every figure they check
// comes from the cells it writes, so where each field lands is checked
// against the book's own journal layout.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "books/book_parts.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk {
namespace {
namespace journal_lines_test {

using testing::JournalLine;

// Each test gets an empty journal grid sized from the book's own layout. layout() gives the column
// indices, so every check follows that book's columns rather than fixed numbers.
class JournalLines : public ::testing::TestWithParam<Book> {
 protected:
  Book book() const { return GetParam(); }
  const JournalLayout& layout() const { return PartsOf(book()).journal; }
  Grid journal{"MSFlexGrid1", kJournalRows, PartsOf(GetParam()).journal.Cols()};
};

// The name written before posting must survive the post, and the rows on either side must stay
// empty.
TEST_P(JournalLines, APostedLineFillsItsRowAndLeavesNamesAsTheyStand) {
  journal.setTextMatrix(4, layout().debitName, "前の名前");
  // The fields go in as date, debit code, credit code, amount, and then the two tax classes, which
  // are checked for the taxed book only.
  testing::PostLine(journal, book(), 4, {"1231", "760", "110", "10,800", "課税", "不課税"});
  // The voucher number cell gets the row number, "4" here.
  EXPECT_EQ(journal.TextMatrix(4, layout().voucherNo), "4");
  EXPECT_EQ(journal.TextMatrix(4, layout().entryDate), "1231");
  EXPECT_EQ(journal.TextMatrix(4, layout().debitCode), "760");
  EXPECT_EQ(journal.TextMatrix(4, layout().creditCode), "110");
  EXPECT_EQ(journal.TextMatrix(4, layout().amount), "10,800");
  EXPECT_EQ(journal.TextMatrix(4, layout().debitName), "前の名前");
  if (book() == Book::Taxed) {
    EXPECT_EQ(journal.TextMatrix(4, layout().debitTaxClass), "課税");
    EXPECT_EQ(journal.TextMatrix(4, layout().creditTaxClass), "不課税");
  }
  for (int col = 0; col < journal.Cols(); ++col) {
    EXPECT_EQ(journal.TextMatrix(3, col), "") << col;
    EXPECT_EQ(journal.TextMatrix(5, col), "") << col;
  }

  // Naming fills the names and description while leaving the posted codes as they are.
  testing::NameLine(journal, book(), 4,
                    {.debitName = "修繕費", .creditName = "普通預金", .description = "修理"});
  EXPECT_EQ(journal.TextMatrix(4, layout().debitName), "修繕費");
  EXPECT_EQ(journal.TextMatrix(4, layout().creditName), "普通預金");
  EXPECT_EQ(journal.TextMatrix(4, layout().description), "修理");
  EXPECT_EQ(journal.TextMatrix(4, layout().debitCode), "760");
}

// A line that gives no row goes into the row after the previous line. The third line sets row 10,
// so row 3 stays empty and the fourth line lands in row 11.
TEST_P(JournalLines, LinesGoIntoTheirOwnRowOrTheOneAfterTheLineBefore) {
  testing::PostLines(journal, book(),
                     {{"101", "100", "700", "1"},
                      {"102", "100", "700", "2"},
                      {.date = "103", .amount = "3", .row = 10},
                      {"104", "100", "700", "4"}});
  for (const auto& [row, amount] : std::vector<std::pair<int, const char*>>{
           {1, "1"}, {2, "2"}, {3, ""}, {10, "3"}, {11, "4"}}) {
    EXPECT_EQ(journal.TextMatrix(row, layout().amount), amount) << row;
  }
}

// Each line without a name gets "科目" followed by its account code, and each line without a
// description gets "摘要". Where a line gives a debit name or a description, that text is used and
// the other fields keep their defaults.
TEST_P(JournalLines, ATinyJournalNamesEachAccountAfterItsCodeUnlessTheLineNamesIt) {
  const testing::TinyJournal tiny(book(), {{"101", "100", "700", "1"},
                                           {.date = "102",
                                            .debit = "110",
                                            .credit = "700",
                                            .amount = "2",
                                            .debitName = "普通預金",
                                            .description = "家賃"}});
  EXPECT_EQ(tiny.Rows(), kJournalRows);
  // The header row carries the layout's own column headings.
  EXPECT_EQ(tiny.TextMatrix(0, layout().debitCode),
            layout().columns[static_cast<std::size_t>(layout().debitCode)].header);
  EXPECT_EQ(tiny.TextMatrix(1, layout().debitName), "科目100");
  EXPECT_EQ(tiny.TextMatrix(1, layout().creditName), "科目700");
  EXPECT_EQ(tiny.TextMatrix(1, layout().description), "摘要");
  EXPECT_EQ(tiny.TextMatrix(2, layout().debitName), "普通預金");
  EXPECT_EQ(tiny.TextMatrix(2, layout().creditName), "科目700");
  EXPECT_EQ(tiny.TextMatrix(2, layout().description), "家賃");
}

// Runs each test once per book, named after the book.
INSTANTIATE_TEST_SUITE_P(Books, JournalLines, testing::kBothBooks, testing::BookName);

}  // namespace journal_lines_test
}  // namespace
}  // namespace ledgerdesk
