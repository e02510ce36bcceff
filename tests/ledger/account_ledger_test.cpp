#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ledger/ledger_test_support.h"
#include "support/both_books.h"

namespace ledgerdesk::testing {
namespace {
namespace account_ledger_test {

class AccountLedger : public LedgerBookTest, public ::testing::WithParamInterface<Book> {
 protected:
  void SetUp() override { SetRate("8"); }
  Book book() const { return GetParam(); }
};

// The worked example: one date's lines by entry number, the opening balance
// as registered, the running balance of an asset.
TEST_P(AccountLedger, ListsTheCashAccountInDateOrderWithItsRunningBalance) {
  SetOpening(book(), "100", "1000");
  Post(book(), {{"110", "100", "700", "10,000", "", "", 7, "現金", "賃貸料", "家賃"},
                {"110", "760", "100", "2,000", "", "", 3, "修繕費", "現金", "修理"},
                {"105", "100", "110", "500", "", "", 9, "現金", "普通預金", "引出"}});
  ListAccount(book(), "100");

  EXPECT_EQ(NameLabel(book()).Caption(), "現金");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 5);
  EXPECT_EQ(Listed(book(), 1), (Cells{"", "", "", "開始残高", "", "", "1000"}));
  EXPECT_EQ(Listed(book(), 2), (Cells{"105", "9", "普通預金", "引出", "500", "0", "1,500"}));
  EXPECT_EQ(Listed(book(), 3), (Cells{"110", "3", "修繕費", "修理", "0", "2,000", "-500"}));
  EXPECT_EQ(Listed(book(), 4), (Cells{"110", "7", "賃貸料", "家賃", "10,000", "0", "9,500"}));
  EXPECT_EQ(LedgerGrid(book()).TextMatrix(0, 1), "ＮＯ");
  EXPECT_TRUE(desktop.Messages().empty());
}

// Dates and entry numbers sort as numbers, not as text.
TEST_P(AccountLedger, SortsDatesAndEntryNumbersNumerically) {
  Post(book(), {{"1231", "100", "700", "1", "", "", 1, "現金", "賃貸料", "a"},
                {"1001", "100", "700", "2", "", "", 2, "現金", "賃貸料", "b"},
                {"100", "100", "700", "3", "", "", 3, "現金", "賃貸料", "c"},
                {"99", "100", "700", "4", "", "", 4, "現金", "賃貸料", "d"},
                {"100", "100", "700", "10", "", "", 10, "現金", "賃貸料", "e"},
                {"100", "100", "700", "9", "", "", 9, "現金", "賃貸料", "f"}});
  ListAccount(book(), "100");
  std::vector<std::string> order;
  for (int row = 2; row < LedgerGrid(book()).Rows(); ++row) {
    order.push_back(Listed(book(), row).at(0) + "/" + Listed(book(), row).at(1));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"99/4", "100/3", "100/9", "100/10", "1001/2", "1231/1"}));
  EXPECT_EQ(Listed(book(), 7).at(6), "29");
}

// Liabilities and income grow with credits, assets and expenses with debits;
// every code above 640 opens at "0" whatever the table holds.
struct KindCase {
  const char* name;
  std::string code;
  std::string opening;  // registered in the account table, "" for none
  std::vector<JournalLine> lines;
  std::string openingShown;
  std::string finalBalance;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class AccountKinds : public LedgerBookTest,
                     public ::testing::WithParamInterface<std::tuple<Book, KindCase>> {};

TEST_P(AccountKinds, RunsTheBalanceByTheAccountsKind) {
  const auto& [book, c] = GetParam();
  SetRate("8");
  if (!c.opening.empty()) SetOpening(book, c.code, c.opening);
  Post(book, c.lines);
  ListAccount(book, c.code);
  const int last = LedgerGrid(book).Rows() - 1;
  ASSERT_EQ(last, static_cast<int>(c.lines.size()) + 1);
  EXPECT_EQ(Listed(book, 1).at(6), c.openingShown);
  EXPECT_EQ(Listed(book, last).at(6), c.finalBalance);
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, AccountKinds,
    ::testing::Combine(
        ::testing::Values(Book::Plain, Book::Taxed),
        ::testing::Values(
            KindCase{"Liability", "410", "20000",
                     {{"301", "110", "410", "5,000", "", "", 1, "普通預金", "未払金"}},
                     "20000", "25,000"},
            KindCase{"Income", "700", "",
                     {{"301", "700", "110", "1,000", "", "", 1, "賃貸料", "普通預金"},
                      {"302", "110", "700", "3,000", "", "", 2, "普通預金", "賃貸料"}},
                     "0", "2,000"},
            KindCase{"Expense", "740", "",
                     {{"301", "740", "110", "4,000", "", "", 1, "租税公課", "普通預金"},
                      {"302", "110", "740", "500", "", "", 2, "普通預金", "租税公課"}},
                     "0", "3,500"},
            KindCase{"OwnerDrawingsIsAnAsset", "330", "",
                     {{"301", "330", "110", "7,000", "", "", 1, "事業主貸", "普通預金"}},
                     "0", "7,000"},
            KindCase{"CapitalGrowsWithCredits", "620", "100000",
                     {{"301", "110", "620", "1,000", "", "", 1, "普通預金", "元入金"}}, "100000",
                     "101,000"},
            KindCase{"ASignedZeroOpeningShowsAsZero", "110", "-0",
                     {{"301", "110", "700", "1,000", "", "", 1, "普通預金", "賃貸料"}},
                     "0", "1,000"},
            KindCase{"AboveTheBalanceSheetOpensAtZero", "650", "",
                     {{"301", "650", "110", "1,000", "", "", 1, "", "普通預金"}}, "0", "-1,000"},
            // The codes at each bound: 340 the last that grows with debits,
            // 350 the first with credits; 640 the last of the balance sheet,
            // read from the account table (where no row holds it); 720 the
            // last income, 730 the first above it, growing with debits.
            KindCase{"AssetsEndAt340", "340", "",
                     {{"301", "340", "110", "7,000", "", "", 1, "", "普通預金"}}, "", "7,000"},
            KindCase{"CreditsFrom350", "350", "",
                     {{"301", "110", "350", "5,000", "", "", 1, "普通預金", ""}}, "", "5,000"},
            KindCase{"TheBalanceSheetEndsAt640", "640", "",
                     {{"301", "110", "640", "2,000", "", "", 1, "普通預金", ""}}, "", "2,000"},
            KindCase{"IncomeEndsAt720", "720", "",
                     {{"301", "110", "720", "3,000", "", "", 1, "普通預金", ""}}, "0", "3,000"},
            KindCase{"DebitsAgainFrom730", "730", "",
                     {{"301", "730", "110", "4,000", "", "", 1, "", "普通預金"}}, "0", "4,000"})),
    [](const auto& caseInfo) {
      return std::string(BookNameOf(std::get<0>(caseInfo.param))) +
             std::get<1>(caseInfo.param).name;
    });

// A small year: the bank account, an income and an expense account; the taxed
// book shows "課税" sides net of tax at the rate in the rate file.
class SmallYear : public LedgerBookTest {
 protected:
  void PostYear(Book book) {
    SetOpening(book, "110", "500000");
    Post(book,
         {{"131", "110", "700", "108,000", "不課税", "課税", 1, "普通預金", "賃貸料", "1月分家賃"},
          {"225", "760", "110", "10,800", "課税", "不課税", 2, "修繕費", "普通預金", "給湯器修理"},
          {"228", "110", "700", "108,000", "不課税", "課税", 3, "普通預金", "賃貸料", "2月分家賃"},
          {"1215", "400", "110", "50,000", "不課税", "不課税", 4, "借入金", "普通預金", "返済"}});
  }
};

struct YearCase {
  const char* name;
  Book book;
  std::string rate;
  std::string code;
  std::string label;
  std::vector<Cells> listed;  // rows 1.. in the plain column order
};

void PrintTo(const YearCase& c, std::ostream* out) { *out << c.name; }

class SmallYearLedgers : public SmallYear, public ::testing::WithParamInterface<YearCase> {};

TEST_P(SmallYearLedgers, ListsTheAccount) {
  const YearCase& c = GetParam();
  SetRate(c.rate);
  PostYear(c.book);
  ListAccount(c.book, c.code);
  EXPECT_EQ(NameLabel(c.book).Caption(), c.label);
  ASSERT_EQ(LedgerGrid(c.book).Rows(), static_cast<int>(c.listed.size()) + 1);
  for (std::size_t i = 0; i < c.listed.size(); ++i) {
    EXPECT_EQ(Listed(c.book, static_cast<int>(i) + 1), c.listed[i]) << "row " << i + 1;
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

const Cells kOpening0{"", "", "", "開始残高", "", "", "0"};
const std::vector<Cells> kBank{{"", "", "", "開始残高", "", "", "500000"},
                               {"131", "1", "賃貸料", "1月分家賃", "108,000", "0", "608,000"},
                               {"225", "2", "修繕費", "給湯器修理", "0", "10,800", "597,200"},
                               {"228", "3", "賃貸料", "2月分家賃", "108,000", "0", "705,200"},
                               {"1215", "4", "借入金", "返済", "0", "50,000", "655,200"}};

INSTANTIATE_TEST_SUITE_P(
    Ledger, SmallYearLedgers,
    ::testing::Values(
        YearCase{"PlainBank", Book::Plain, "8", "110", "普通預金", kBank},
        YearCase{"TaxedBank", Book::Taxed, "8", "110", "普通預金", kBank},
        YearCase{"PlainIncome", Book::Plain, "8", "700", "賃貸料",
                 {kOpening0,
                  {"131", "1", "普通預金", "1月分家賃", "0", "108,000", "108,000"},
                  {"228", "3", "普通預金", "2月分家賃", "0", "108,000", "216,000"}}},
        YearCase{"TaxedIncomeAt8", Book::Taxed, "8", "700", "賃貸料",
                 {kOpening0,
                  {"131", "1", "普通預金", "1月分家賃", "0", "100,000", "100,000"},
                  {"228", "3", "普通預金", "2月分家賃", "0", "100,000", "200,000"}}},
        YearCase{"TaxedIncomeAt10", Book::Taxed, "10", "700", "賃貸料",
                 {kOpening0,
                  {"131", "1", "普通預金", "1月分家賃", "0", "98,182", "98,182"},
                  {"228", "3", "普通預金", "2月分家賃", "0", "98,182", "196,364"}}},
        YearCase{"PlainExpense", Book::Plain, "8", "760", "修繕費",
                 {kOpening0, {"225", "2", "普通預金", "給湯器修理", "10,800", "0", "10,800"}}},
        YearCase{"TaxedExpenseAt8", Book::Taxed, "8", "760", "修繕費",
                 {kOpening0, {"225", "2", "普通預金", "給湯器修理", "10,000", "0", "10,000"}}},
        YearCase{"TaxedExpenseAt10", Book::Taxed, "10", "760", "修繕費",
                 {kOpening0, {"225", "2", "普通預金", "給湯器修理", "9,818", "0", "9,818"}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SmallYear, TheTaxedLedgerShowsEachSidesOwnClass) {
  SetRate("8");
  PostYear(Book::Taxed);
  ListAccount(Book::Taxed, "110");
  EXPECT_EQ(ClassOf(1), "");
  EXPECT_EQ(ClassOf(2), "不課税");
  ListAccount(Book::Taxed, "700");
  EXPECT_EQ(ClassOf(2), "課税");
}

// Net of tax line by line, rounded to the nearest yen; other classes, the
// empty one included, show the journal's own text.
TEST_F(LedgerBookTest, TheTaxedLedgerShowsTaxableAmountsNetOfTheBooksRate) {
  struct Case {
    std::string rate, amount, taxClass, shown;
  };
  for (const Case& c : std::vector<Case>{{"8", "10,800", "課税", "10,000"},
                                         {"8", "1,000", "課税", "926"},
                                         {"10", "11,000", "課税", "10,000"},
                                         {"10", "1,000", "課税", "909"},
                                         {"0", "1,000", "課税", "1,000"},
                                         {"8", "1,000", "非課税", "1,000"},
                                         {"8", "1,000", "", "1,000"},
                                         {"8", "1,000", "課税 ", "1,000"},
                                         {"8", "-0.4", "課税", "0"}}) {
    SetRate(c.rate);
    Post(Book::Taxed,
         {"301", "760", "110", c.amount, c.taxClass, "不課税", 1, "修繕費", "普通預金"});
    ListAccount(Book::Taxed, "760");
    EXPECT_EQ(Listed(Book::Taxed, 2).at(4), c.shown)
        << c.rate << " " << c.amount << " " << c.taxClass;
    EXPECT_EQ(Listed(Book::Taxed, 2).at(6), c.shown) << c.rate << " " << c.amount;
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// The ledger's names: fixed names, the user's names from the account tables
// as they stand, and codes without a name that leave the label as it was.
struct NameCase {
  Book book;
  std::string code;
  std::string label;
};

TEST_F(LedgerBookTest, NamesTheAccountFromItsOwnTable) {
  Grid& plainOpening = Opening(Book::Plain);
  plainOpening.setTextMatrix(19, 1, "ゆうちょ");            // 280
  plainOpening.setTextMatrix(4, 4, "預り金");                // 430
  app.screen<Form7>().MSFlexGrid1.setTextMatrix(3, 1, "駐車場収入");  // 720
  app.screen<Form7>().MSFlexGrid1.setTextMatrix(12, 1, "管理費");     // 810
  Opening(Book::Taxed).setTextMatrix(5, 5, "前受金");        // 440
  Opening(Book::Taxed).setTextMatrix(20, 1, "信託預金");     // 290
  for (const NameCase& c : std::vector<NameCase>{{Book::Plain, "100", "現金"},
                                                  {Book::Plain, "210", "建物附属設備"},
                                                  {Book::Plain, "280", "ゆうちょ"},
                                                  {Book::Plain, "290", ""},  // never named
                                                  {Book::Plain, "330", "事業主貸"},
                                                  {Book::Plain, "430", "預り金"},
                                                  {Book::Plain, "710", "礼金・権利金等"},
                                                  {Book::Plain, "720", "駐車場収入"},
                                                  {Book::Plain, "810", "管理費"},
                                                  {Book::Plain, "890", "専従者給与"},
                                                  {Book::Taxed, "250", "土地"},
                                                  {Book::Taxed, "290", "信託預金"},
                                                  {Book::Taxed, "440", "前受金"},
                                                  {Book::Plain, "100.4", "現金"},
                                                  {Book::Plain, "410.5", "未払金"},
                                                  {Book::Plain, "99.5", "現金"}}) {
    SetRate("8");
    NameLabel(c.book).setCaption("前の名前");
    ListAccount(c.book, c.code);
    EXPECT_EQ(NameLabel(c.book).Caption(), c.label) << c.code;
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

// Kept as written: a code without a name leaves the label as it was.
TEST_P(AccountLedger, ACodeWithoutANameKeepsTheLabel) {
  Post(book(), {"301", "730", "110", "1,000", "", "", 1, "", "普通預金"});
  const std::vector<std::string> unnamed =
      book() == Book::Plain ? std::vector<std::string>{"730", "870", "880", "999"}
                            : std::vector<std::string>{"730", "870", "880", "999", "280", "430"};
  for (const std::string& code : unnamed) {
    ListAccount(book(), "100");
    ListAccount(book(), code);
    EXPECT_EQ(NameLabel(book()).Caption(), "現金") << code;
    EXPECT_EQ(Listed(book(), 1).at(3), "開始残高") << code;
  }
  ListAccount(book(), "730");
  EXPECT_EQ(Listed(book(), 1).at(6), "0");
  EXPECT_EQ(Listed(book(), 2).at(6), "1,000");
  EXPECT_TRUE(desktop.Messages().empty());
}

// The taxed tax accounts list their lines and opening balance like any code.
TEST_F(LedgerBookTest, TheTaxedTaxAccountsListLikeAnyCode) {
  SetRate("8");
  // The table takes no opening balance for 280; one typed into its cell counts.
  ASSERT_EQ(Opening(Book::Taxed).TextMatrix(19, 0), "280");
  Opening(Book::Taxed).setTextMatrix(19, 3, "3000");
  Post(Book::Taxed, {"501", "430", "280", "1,000", "", "", 1, "仮受消費税", "仮払消費税"});
  ListAccount(Book::Taxed, "280");
  EXPECT_EQ(Listed(Book::Taxed, 1), (Cells{"", "", "", "開始残高", "", "", "3000"}));
  EXPECT_EQ(Listed(Book::Taxed, 2), (Cells{"501", "1", "仮受消費税", "", "0", "1,000", "2,000"}));
}

// Codes match as exact text: 100.4 is named 現金 but lists nothing and finds
// no opening balance; 640 has no table row. Either opens empty, at zero.
TEST_P(AccountLedger, ACodeMatchesAsExactText) {
  SetOpening(book(), "100", "1000");
  Post(book(), {"301", "100", "700", "1,000", "", "", 1, "現金", "賃貸料"});
  for (const std::string code : {"100.4", "640", " 100"}) {
    Clear(book());
    ListAccount(book(), code);
    ASSERT_EQ(LedgerGrid(book()).Rows(), 2) << code;
    EXPECT_EQ(Listed(book(), 1), (Cells{"", "", "", "開始残高", "", "", ""})) << code;
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(AccountLedger, AnAccountWithoutLinesShowsItsOpeningRowAlone) {
  SetOpening(book(), "110", "250,000");
  ListAccount(book(), "110");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 2);
  EXPECT_EQ(Listed(book(), 1), (Cells{"", "", "", "開始残高", "", "", "250,000"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

// ---------------------------------------------------------------------------
// Mends.

// A line with the code on both sides is listed once per side and nets zero.
TEST_P(AccountLedger, ALineOnBothSidesIsListedAsItsDebitAndItsCreditRow) {
  SetOpening(book(), "110", "1000");
  Post(book(), {{"301", "110", "110", "5,000", "", "", 1, "普通預金", "普通預金", "振替"},
                {"302", "110", "700", "2,000", "", "", 2, "普通預金", "賃貸料", "家賃"}});
  ListAccount(book(), "110");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 5);
  EXPECT_EQ(Listed(book(), 2), (Cells{"301", "1", "普通預金", "振替", "0", "5,000", "-4,000"}));
  EXPECT_EQ(Listed(book(), 3), (Cells{"301", "1", "普通預金", "振替", "5,000", "0", "1,000"}));
  EXPECT_EQ(Listed(book(), 4), (Cells{"302", "2", "賃貸料", "家賃", "2,000", "0", "3,000"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

// An empty box names the error and lists nothing, not the journal's empty rows.
// Each press reads the journal as it stands: a line changed since the last
// listing shows as it is now, in the account ledger as in the tax ledger.
TEST_P(AccountLedger, EachPressReadsTheJournalAsItStandsThen) {
  Post(book(), {"110", "280", "430", "1,000", "", "", 1, "仮払", "仮受", "前"});
  ListAccount(book(), "280");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 3);
  EXPECT_EQ(Listed(book(), 2), (Cells{"110", "1", "仮受", "前", "1,000", "0", "1,000"}));

  Post(book(), {"111", "280", "430", "2,000", "", "", 1, "仮払", "仮受", "後"});
  ListAccount(book(), "280");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 3);
  EXPECT_EQ(Listed(book(), 2), (Cells{"111", "1", "仮受", "後", "2,000", "0", "2,000"}));
  if (book() == Book::Taxed) {
    app.screen<Form25>().Command5.Click();  // 仮払消費税
    ASSERT_EQ(LedgerGrid(book()).Rows(), 3);
    EXPECT_EQ(Listed(book(), 2), (Cells{"111", "1", "仮受", "後", "2,000", "0", "2,000"}));
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(AccountLedger, AnEmptyCodeListsNothing) {
  Post(book(), {{"301", "100", "", "1,000", "", "", 1, "現金"}});
  ListAccount(book(), "100");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 3);
  ListAccount(book(), "");
  EXPECT_EQ(NameLabel(book()).Caption(), "科目コードエラー");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 2);
  EXPECT_EQ(Row(book(), 1), Cells(8, ""));
  EXPECT_EQ(LedgerGrid(book()).TextMatrix(0, 3), book() == Book::Plain ? "摘要" : "消費税");
  EXPECT_TRUE(desktop.Messages().empty());
}

// Each press starts from an emptied listing: a second account shows alone.
TEST_P(AccountLedger, ASecondAccountWithoutClearShowsThatAccountAlone) {
  SetOpening(book(), "100", "1000");
  Post(book(), {{"301", "100", "700", "1,000", "", "", 1, "現金", "賃貸料"},
                {"302", "100", "700", "2,000", "", "", 2, "現金", "賃貸料"},
                {"303", "760", "100", "500", "", "", 3, "修繕費", "現金"}});
  ListAccount(book(), "100");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 5);
  ListAccount(book(), "760");
  EXPECT_EQ(NameLabel(book()).Caption(), "修繕費");
  ASSERT_EQ(LedgerGrid(book()).Rows(), 3);
  EXPECT_EQ(Listed(book(), 1), (Cells{"", "", "", "開始残高", "", "", "0"}));
  EXPECT_EQ(Listed(book(), 2), (Cells{"303", "3", "現金", "", "500", "0", "500"}));
  EXPECT_EQ(LedgerGrid(book()).TextMatrix(0, 1), "ＮＯ");  // the header as it was
  EXPECT_TRUE(desktop.Messages().empty());
}

// An empty opening balance starts from 0 and stays shown as registered.
TEST_P(AccountLedger, AnEmptyOpeningBalanceStartsFromZero) {
  Post(book(), {"301", "110", "700", "1,000", "", "", 1, "普通預金", "賃貸料"});
  ListAccount(book(), "110");
  EXPECT_EQ(Listed(book(), 1).at(6), "");
  EXPECT_EQ(Listed(book(), 2).at(6), "1,000");
  EXPECT_TRUE(desktop.Messages().empty());
}

// Any failure: one message box and the listing exactly as before the press.
struct FailureCase {
  const char* name;
  std::string code;
  std::vector<JournalLine> lines;
  std::string opening;  // of the failing code, "" for none
  std::string rate;     // the rate file's line; "<none>" for no file
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class AccountLedgerFailure : public LedgerBookTest,
                             public ::testing::WithParamInterface<std::tuple<Book, FailureCase>> {};

TEST_P(AccountLedgerFailure, ShowsOneMessageAndLeavesTheListingAsItWas) {
  const auto& [book, c] = GetParam();
  SetRate("8");
  SetOpening(book, "100", "1000");
  Post(book, {"101", "100", "700", "3,000", "", "", 90, "現金", "賃貸料", "前の一覧"});
  Post(book, c.lines);
  ListAccount(book, "100");
  const std::vector<Cells> before = AllRows(book);
  ASSERT_EQ(before.size(), 3u);
  if (!c.opening.empty()) SetOpening(book, c.code, c.opening);
  if (c.rate == "<none>") {
    std::filesystem::remove(data.Path("data03zei.txt"));
  } else {
    SetRate(c.rate);
  }

  ListAccount(book, c.code);
  // A rate it cannot use is told with where the rate is set.
  EXPECT_TRUE(c.rate == "8" ? ShowedInputError() : ShowedRateNotSet())
      << desktop.Messages().size();
  EXPECT_EQ(AllRows(book), before);
  EXPECT_EQ(NameLabel(book).Caption(), "現金");
  EXPECT_EQ(CodeBox(book).Text(), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, AccountLedgerFailure,
    ::testing::Combine(
        ::testing::Values(Book::Plain, Book::Taxed),
        ::testing::Values(
            FailureCase{"CodeOutOf16Bits", "40000", {}, "", "8"},
            FailureCase{"CodeWithLetters", "110abc", {}, "", "8"},
            FailureCase{"Letters", "abc", {}, "", "8"},
            FailureCase{"OpeningNotANumber", "110", {}, "abc", "8"},
            FailureCase{"OpeningNotANumberWithoutLines", "120", {}, "千円", "8"},
            FailureCase{"EmptyAmount", "110",
                        {{"301", "110", "700", "", "", "", 1, "普通預金", "賃貸料"}}, "", "8"},
            FailureCase{"AmountNotANumber", "110",
                        {{"301", "110", "700", "千円", "", "", 1, "普通預金", "賃貸料"}}, "", "8"},
            FailureCase{"BalanceLeaves32Bits", "110",
                        {{"301", "110", "700", "2,000,000,000", "", "", 1, "普通預金", "賃貸料"},
                         {"302", "110", "700", "2,000,000,000", "", "", 2, "普通預金", "賃貸料"}},
                        "", "8"})),
    [](const auto& caseInfo) {
      return std::string(BookNameOf(std::get<0>(caseInfo.param))) +
             std::get<1>(caseInfo.param).name;
    });

// The taxed OK reads the book's rate for a listed "課税" side; a rate it
// cannot use is refused.
const std::vector<JournalLine> kTaxableDeposit = {
    {"301", "110", "700", "1,080", "課税", "課税", 1, "普通預金", "賃貸料"}};

INSTANTIATE_TEST_SUITE_P(
    TaxedRate, AccountLedgerFailure,
    ::testing::Combine(
        ::testing::Values(Book::Taxed),
        ::testing::Values(FailureCase{"Missing", "110", kTaxableDeposit, "", "<none>"},
                          FailureCase{"Empty", "110", kTaxableDeposit, "", ""},
                          FailureCase{"Percent", "110", kTaxableDeposit, "", "8%"},
                          FailureCase{"NoDivisor", "110", kTaxableDeposit, "", "-100"},
                          FailureCase{"BelowNoDivisor", "110", kTaxableDeposit, "", "-150"},
                          // The rate is read before the amount it divides.
                          FailureCase{"MissingBeforeAnUnreadableAmount", "110",
                                      {{"301", "110", "700", "千円", "課税", "課税", 1, "普通預金",
                                        "賃貸料"}},
                                      "", "<none>"})),
    [](const auto& caseInfo) { return std::string(std::get<1>(caseInfo.param).name); });

// A fresh taxed book before its rate is set: an account whose listed sides
// are none of them "課税" lists without the rate, though the line's other
// side is; the other account of that line needs the rate and is refused.
TEST_F(LedgerBookTest, TheTaxedLedgerNeedsTheRateOnlyForATaxableListedSide) {
  ASSERT_FALSE(data.Exists("data03zei.txt"));
  Post(Book::Taxed, {"301", "100", "700", "108,000", "", "課税", 1, "現金", "賃貸料", "家賃"});

  ListAccount(Book::Taxed, "100");
  EXPECT_TRUE(desktop.Messages().empty());
  ASSERT_EQ(LedgerGrid(Book::Taxed).Rows(), 3);
  EXPECT_EQ(Listed(Book::Taxed, 2), (Cells{"301", "1", "賃貸料", "家賃", "108,000", "0", "108,000"}));
  const std::vector<Cells> cash = AllRows(Book::Taxed);

  ListAccount(Book::Taxed, "700");
  EXPECT_TRUE(ShowedRateNotSet());
  EXPECT_EQ(AllRows(Book::Taxed), cash);
}

INSTANTIATE_TEST_SUITE_P(Books, AccountLedger, ::testing::Values(Book::Plain, Book::Taxed),
                         BookName);

}  // namespace account_ledger_test
}  // namespace
}  // namespace ledgerdesk::testing
