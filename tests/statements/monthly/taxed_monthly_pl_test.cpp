#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monthly_pl_fixture.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {
namespace taxed_monthly_pl_test {

using testing::Amounts;
using testing::Lines;
using testing::JournalLine;

class TaxedMonthlyPL : public testing::MonthlyPLTest {
 protected:
  void SetUp() override { Open(Book::Taxed); }
  // Blanks every column of journal rows 1 to 5. No case posts more than four lines, so this wipes
  // the previous case before the next one runs.
  void Clear() {
    CellTable& journal = app.book(Book::Taxed).journal;
    for (int row = 1; row <= 5; ++row) {
      for (int col = 0; col < journal.Cols(); ++col) journal.setTextMatrix(row, col, "");
    }
  }
};

// Lines 1, 4, 19 and 21 all `amount`: an income line's only figure.
Amounts Rent(const char* amount) { return Lines({{1, amount}, {4, amount}, {19, amount}, {21, amount}}); }

TEST_F(TaxedMonthlyPL, FollowsTheWorkedExamplesAtEightPercent) {
  struct Case {
    const char* name;
    int month;
    std::vector<JournalLine> lines;
    Amounts expected;
  };
  // At 8% a taxable 1,080 becomes 1,080 / 1.08 = 1,000. Two taxable 100s give 92.59 each, rounded
  // to 93 per row, so 186. A non-taxable debit of 1,080 against a taxable credit of 1,080 on 700
  // gives 1,000 - 1,080 = -80.
  const std::vector<Case> cases = {
      {"taxable rent on January's cut-off", 1, {{"131", "100", "700", "1,080", "", "課税"}},
       Rent("1,000")},
      {"dated in February it is not January's", 1, {{"201", "100", "700", "1,080", "", "課税"}},
       Rent("0")},
      {"no lower bound", 1, {{"101", "100", "700", "1,080", "", "課税"}}, Rent("1,000")},
      {"rounded after every row",
       1,
       {{"110", "100", "700", "100", "", "課税"}, {"111", "100", "700", "100", "", "課税"}},
       Rent("186")},
      {"non-taxable classes count in full",
       1,
       {{"110", "100", "700", "1,080", "", "非課税"},
        {"110", "100", "700", "1,080", "", "免税"},
        {"110", "100", "700", "1,080", "", "不課税"},
        {"110", "100", "700", "1,080", "", ""}},
       Rent("4,320")},
      {"net and gross apart",
       1,
       {{"110", "100", "700", "1,080", "", "課税"}, {"110", "100", "700", "500", "", "非課税"}},
       Rent("1,500")},
      {"both sides on one income line", 1, {{"110", "700", "700", "1,080", "非課税", "課税"}},
       Rent("-80")},
      {"gross lines take taxable sides in full",
       1,
       {{"110", "740", "100", "1,080", "課税"},
        {"110", "750", "100", "1,080", "課税"},
        {"110", "770", "100", "1,080", "課税"},
        {"110", "780", "100", "1,080", "課税"}},
       Lines({{5, "1,080"}, {6, "1,080"}, {8, "1,080"}, {9, "1,080"}, {18, "4,320"},
              {19, "-4,320"}, {21, "-4,320"}})},
      {"wages and the family employee in full",
       1,
       {{"110", "800", "100", "1,080", "課税"}, {"110", "890", "100", "1,080", "課税"}},
       Lines({{11, "1,080"}, {18, "1,080"}, {19, "-1,080"}, {20, "1,080"}, {21, "-2,160"}})},
      {"a repair split by its own class",
       1,
       {{"110", "760", "100", "1,080", "課税"}, {"110", "760", "100", "500", "非課税"}},
       Lines({{7, "1,500"}, {18, "1,500"}, {19, "-1,500"}, {21, "-1,500"}})},
      {"a loan interest credit lowers its line",
       1,
       {{"110", "100", "780", "1,080", "", "課税"}},
       Lines({{9, "-1,080"}, {18, "-1,080"}, {19, "1,080"}, {21, "1,080"}})},
      {"February's cut-off is 229",
       2,
       {{"229", "100", "700", "1,080", "", "課税"}, {"301", "100", "700", "1,080", "", "課税"}},
       Rent("1,000")},
  };
  for (const Case& c : cases) {
    Clear();
    EXPECT_EQ(Compute(Book::Taxed, c.month, c.lines), c.expected) << c.name;
    EXPECT_EQ(Incomes(Book::Taxed).Of(c.month), c.expected[20]) << c.name;
  }
  // The last January press, the loan interest, is what January's slot shows.
  EXPECT_EQ(app.screen<Form30>().Label15.Caption(), "1,080");
}

TEST_F(TaxedMonthlyPL, AClassInTheStatementGridChangesNothing) {
  Statement(Book::Taxed).setTextMatrix(5, 2, "課税");
  Statement(Book::Taxed).setTextMatrix(1, 2, "非課税");
  EXPECT_EQ(Compute(Book::Taxed, 1,
                    {{"110", "740", "100", "1,080", "課税"}, {"110", "100", "700", "2,160", "", "課税"}}),
            Lines({{1, "2,000"}, {4, "2,000"}, {5, "1,080"}, {18, "1,080"}, {19, "920"},
                   {21, "920"}}));
}

TEST_F(TaxedMonthlyPL, ReadsTheRateFileAnewAtEveryPress) {
  PostAll(Book::Taxed, {{"110", "100", "700", "1,080", "", "課税"}});
  PressMonth(Book::Taxed, 1);
  EXPECT_EQ(AmountsOf(Book::Taxed)[0], "1,000");
  // Rate 0 leaves the taxable 1,080 whole, so nothing is split.
  WriteRate("0");
  PressMonth(Book::Taxed, 1);
  EXPECT_EQ(AmountsOf(Book::Taxed)[0], "1,080");
  WriteRate("10");  // 1,080 / 1.1 = 981.8...
  PressMonth(Book::Taxed, 1);
  EXPECT_EQ(AmountsOf(Book::Taxed)[0], "982");
  // The menu's rate box is not read.
  app.screen<Form19>().Text1.setText("8");
  // Typing 8 into Form19's box does not bring back 1,000; the 10 from the file still holds, and no
  // press raised a message.
  PressMonth(Book::Taxed, 1);
  EXPECT_EQ(AmountsOf(Book::Taxed)[0], "982");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace taxed_monthly_pl_test
}  // namespace
}  // namespace ledgerdesk
