/*
 * Drives the taxed ledger screen's input-tax button (Command5) and output-tax button (Command6)
 * over journals written into the taxed journal grid. Each test checks the listed rows, the running
 * balance, the name label and the message boxes. PostMixedJournal posts lines that mix direct
 * postings to 280 and 430 with taxable, non-taxable and untaxed sides, and the expected tax parts
 * follow from a rate of 8. A parameterized suite posts bad amounts or rates over an earlier
 * listing and checks that each press leaves that listing untouched and shows one message.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "ledger/ledger_test_support.h"

namespace ledgerdesk::testing {
namespace {

constexpr Book kTaxed = Book::Taxed;

class TaxLedgerTest : public LedgerBookTest {
 public:
  // Public, so that tests can form the member pointers &TaxLedgerTest::InputTax and OutputTax and
  // press both in a loop.
  void InputTax() { app.screen<Form25>().Command5.Click(); }
  void OutputTax() { app.screen<Form25>().Command6.Click(); }

 protected:

  // Direct postings to 280 and 430 and "課税" sides on both ledgers' accounts.
  void PostMixedJournal() {
    Post(kTaxed,
         {{"110", "760", "110", "10,800", "課税", "不課税", 1, "修繕費", "普通預金", "修理"},
          {"105", "110", "700", "108,000", "不課税", "課税", 2, "普通預金", "賃貸料", "家賃"},
          {"1231", "430", "280", "800", "", "", 3, "仮受消費税", "仮払消費税", "精算"},
          {"301", "280", "280", "500", "", "", 4, "仮払消費税", "仮払消費税", "振替"},
          {"302", "630", "110", "1,080", "課税", "不課税", 5, "雑", "普通預金", "六三〇"},
          {"303", "650", "110", "1,080", "課税", "不課税", 6, "", "普通預金", "六五〇"},
          {"304", "740", "730", "1,080", "課税", "課税", 7, "租税公課", "", "七四〇"},
          {"305", "700", "110", "10,800", "課税", "不課税", 8, "賃貸料", "普通預金", "返金"},
          {"306", "760", "110", "5,000", "非課税", "免税", 9, "修繕費", "普通預金", "非課税"},
          {"307", "760", "110", "5,000", "不課税", "", 10, "修繕費", "普通預金", "不課税"}});
  }
};

TEST_F(TaxLedgerTest, TheInputTaxLedgerListsPostingsTo280AndTaxPartsOfTaxableSides) {
  SetRate("8");
  PostMixedJournal();
  InputTax();
  EXPECT_EQ(NameLabel(kTaxed).Caption(), "仮払消費税");
  ASSERT_EQ(LedgerGrid(kTaxed).Rows(), 8);
  EXPECT_EQ(Listed(kTaxed, 1), (Cells{"", "", "", "開始残高", "", "", "0"}));
  EXPECT_EQ(Listed(kTaxed, 2), (Cells{"110", "1", "修繕費", "修理", "800", "0", "800"}));
  EXPECT_EQ(Listed(kTaxed, 3), (Cells{"301", "4", "仮払消費税", "振替", "0", "500", "300"}));
  EXPECT_EQ(Listed(kTaxed, 4), (Cells{"301", "4", "仮払消費税", "振替", "500", "0", "800"}));
  EXPECT_EQ(Listed(kTaxed, 5), (Cells{"302", "5", "雑", "六三〇", "80", "0", "880"}));
  EXPECT_EQ(Listed(kTaxed, 6), (Cells{"304", "7", "租税公課", "七四〇", "80", "0", "960"}));
  EXPECT_EQ(Listed(kTaxed, 7), (Cells{"1231", "3", "仮受消費税", "精算", "0", "800", "160"}));
  for (int row = 1; row < 8; ++row) EXPECT_EQ(ClassOf(row), "") << row;
  EXPECT_TRUE(desktop.Messages().empty());
}

// Here the balance runs credit minus debit: 8,000, then 8,000 - 800 = 7,200, then 7,200 - 800 =
// 6,400 for the 1231 settlement debit to 430.
TEST_F(TaxLedgerTest, TheOutputTaxLedgerListsPostingsTo430AndTaxPartsOfIncome) {
  SetRate("8");
  PostMixedJournal();
  OutputTax();
  EXPECT_EQ(NameLabel(kTaxed).Caption(), "仮受消費税");
  ASSERT_EQ(LedgerGrid(kTaxed).Rows(), 5);
  EXPECT_EQ(Listed(kTaxed, 1), (Cells{"", "", "", "開始残高", "", "", "0"}));
  EXPECT_EQ(Listed(kTaxed, 2), (Cells{"105", "2", "賃貸料", "家賃", "0", "8,000", "8,000"}));
  EXPECT_EQ(Listed(kTaxed, 3), (Cells{"305", "8", "賃貸料", "返金", "800", "0", "7,200"}));
  EXPECT_EQ(Listed(kTaxed, 4), (Cells{"1231", "3", "仮払消費税", "精算", "800", "0", "6,400"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

// Each line's tax part on its own, to the nearest yen, halves away from zero;
// never "-0".
TEST_F(TaxLedgerTest, ShowsEachLinesTaxPartAtTheBooksRate) {
  struct Case {
    std::string rate, amount, shown;
  };
  // Worked cases: 1,000 at 8 is 1000 - 925.93 = 74.07, shown as 74. At 100%, 1 leaves a part of
  // exactly 0.5, which rounds away from zero to 1. A part of -5 at 8 is -0.37, shown as "0".
  for (const Case& c : std::vector<Case>{{"8", "10,800", "800"},
                                         {"10", "11,000", "1,000"},
                                         {"8", "1,000", "74"},
                                         {"100", "1", "1"},
                                         {"0", "1,000", "0"},
                                         {"8", "-5", "0"}}) {
    SetRate(c.rate);
    // Every case writes row 1, so each press sees only this case's line.
    Post(kTaxed, {"301", "760", "110", c.amount, "課税", "", 1, "修繕費", "普通預金"});
    InputTax();
    // Three rows: the header, the opening-balance row and the single line.
    ASSERT_EQ(LedgerGrid(kTaxed).Rows(), 3) << c.rate << " " << c.amount;
    EXPECT_EQ(Listed(kTaxed, 2).at(4), c.shown) << c.rate << " " << c.amount;
    EXPECT_EQ(Listed(kTaxed, 2).at(6), c.shown) << c.rate << " " << c.amount;
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(TaxLedgerTest, WithoutQualifyingSidesOnlyTheLabelChanges) {
  SetRate("8");
  Post(kTaxed, {{"301", "760", "110", "5,000", "非課税", "不課税", 1, "修繕費", "普通預金"},
                {"302", "730", "700", "5,000", "課税", "免税", 2, "", "賃貸料"}});
  for (auto press : {&TaxLedgerTest::InputTax, &TaxLedgerTest::OutputTax}) {
    (this->*press)();
    ASSERT_EQ(LedgerGrid(kTaxed).Rows(), 2);
    // The one data row keeps all eight cells blank for both presses.
    EXPECT_EQ(Row(kTaxed, 1), Cells(8, ""));
  }
  // The label holds the name of the last press, the output-tax ledger's.
  EXPECT_EQ(NameLabel(kTaxed).Caption(), "仮受消費税");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(TaxLedgerTest, CreditsAboveDebitsGiveANegativeBalance) {
  SetRate("8");
  Post(kTaxed, {{"501", "430", "280", "9,000", "", "", 10, "仮受消費税", "仮払消費税", "精算"},
                {"501", "430", "280", "1,000", "", "", 9, "仮受消費税", "仮払消費税", "精算"}});
  InputTax();
  // Both lines share a date, and row 9 lists before row 10. Credits of 1,000 and 9,000 against no
  // debits give -10,000.
  EXPECT_EQ(Listed(kTaxed, 2).at(1), "9");
  EXPECT_EQ(Listed(kTaxed, 3).at(1), "10");
  EXPECT_EQ(Listed(kTaxed, 3).at(6), "-10,000");
}

// Mend: each press starts from an emptied listing, whatever was shown.
TEST_F(TaxLedgerTest, APressAfterAnotherListingShowsTheTaxLedgerAlone) {
  SetRate("8");
  PostMixedJournal();
  // A listing of account 110 is shown first, so that the tax press has to replace a longer grid.
  ListAccount(kTaxed, "110");
  ASSERT_GT(LedgerGrid(kTaxed).Rows(), 5);
  OutputTax();
  ASSERT_EQ(LedgerGrid(kTaxed).Rows(), 5);
  EXPECT_EQ(Listed(kTaxed, 4).at(6), "6,400");
  InputTax();
  ASSERT_EQ(LedgerGrid(kTaxed).Rows(), 8);
  EXPECT_EQ(Listed(kTaxed, 7).at(6), "160");
  EXPECT_TRUE(desktop.Messages().empty());
}

// Mend: a failure shows one message and leaves listing and label as they were.
struct TaxFailure {
  const char* name;
  JournalLine line;
  std::string rate;  // "<none>" for no rate file
};

void PrintTo(const TaxFailure& c, std::ostream* out) { *out << c.name; }

class TaxLedgerFailure : public TaxLedgerTest, public ::testing::WithParamInterface<TaxFailure> {};

TEST_P(TaxLedgerFailure, ShowsOneMessageAndChangesNothing) {
  const TaxFailure& c = GetParam();
  SetRate("8");
  Post(kTaxed, {"101", "100", "700", "3,000", "", "", 90, "現金", "賃貸料", "前の一覧"});
  ListAccount(kTaxed, "100");
  // The valid listing of 100 is captured before the bad line and rate are put in, and each press
  // must leave every row of it, header included, as it was.
  const std::vector<Cells> before = AllRows(kTaxed);
  Post(kTaxed, c.line);
  if (c.rate == "<none>") {
    std::filesystem::remove(data.Path("data03zei.txt"));
  } else {
    SetRate(c.rate);
  }
  for (auto press : {&TaxLedgerTest::InputTax, &TaxLedgerTest::OutputTax}) {
    (this->*press)();
    EXPECT_EQ(AllRows(kTaxed), before);
    EXPECT_EQ(NameLabel(kTaxed).Caption(), "現金");
  }
  // Two messages, one for each press.
  ASSERT_EQ(desktop.Messages().size(), 2u);
  for (const auto& message : desktop.Messages()) {
    // A rate it cannot use is told with where the rate is set.
    EXPECT_EQ(message.text, c.rate == "8"
                                ? std::string("エラーが発生しました。入力を間違えている可能性があります")
                                : std::string(kRateNotSetText));
    EXPECT_EQ(message.title, "ソラミ会計");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, TaxLedgerFailure,
    ::testing::Values(
        TaxFailure{"EmptyAmount",
                   {"301", "430", "280", "", "", "", 1, "仮受消費税", "仮払消費税"}, "8"},
        TaxFailure{"AmountNotANumber",
                   {"301", "430", "280", "八百", "", "", 1, "仮受消費税", "仮払消費税"}, "8"},
        TaxFailure{"BalanceLeaves32Bits",
                   {"301", "430", "280", "3,000,000,000", "", "", 1, "仮受消費税", "仮払消費税"},
                   "8"},
        TaxFailure{"RateMissing",
                   {"301", "430", "280", "800", "", "", 1, "仮受消費税", "仮払消費税"}, "<none>"},
        TaxFailure{"RateEmpty",
                   {"301", "430", "280", "800", "", "", 1, "仮受消費税", "仮払消費税"}, ""},
        TaxFailure{"RateNotANumber",
                   {"301", "430", "280", "800", "", "", 1, "仮受消費税", "仮払消費税"}, "8%"},
        TaxFailure{"RateLeavesNoDivisor",
                   {"301", "430", "280", "800", "", "", 1, "仮受消費税", "仮払消費税"}, "-100"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A taxable side whose code does not read as a number cannot be judged, by
// either ledger, as the balance sheet's tax rows cannot judge it.
TEST_F(TaxLedgerTest, ATaxableSideWithoutANumericCodeIsRefused) {
  SetRate("8");
  // The debit code is written in kanji numerals, so it does not read as a number.
  Post(kTaxed, {"301", "七六〇", "110", "1,080", "課税", "", 1, "修繕費", "普通預金"});
  InputTax();
  EXPECT_TRUE(ShowedInputError());
  EXPECT_EQ(LedgerGrid(kTaxed).Rows(), 2);
  // Nothing was listed before the press, so the label stays empty.
  EXPECT_EQ(NameLabel(kTaxed).Caption(), "");
  OutputTax();
  // The second press adds a second message and leaves the grid and label as they were.
  EXPECT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(LedgerGrid(kTaxed).Rows(), 2);
  EXPECT_EQ(NameLabel(kTaxed).Caption(), "");
}

}  // namespace
}  // namespace ledgerdesk::testing
