// What a quarter button refuses: a quarter before the ones before it, and
// anything it cannot read or sum. A refused press changes no cell.

#include <filesystem>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "statements/trend/trend_fixture.h"
#include "support/both_books.h"
#include "support/rate_not_set_text.h"

namespace ledgerdesk {
namespace {
namespace trend_refusals_test {

using testing::JournalLine;

constexpr const char* kOrderMessage = "1月より順番に押してください。";
constexpr const char* kInputError = "エラーが発生しました。入力を間違えている可能性があります";

// A few lines in every quarter.
const std::vector<JournalLine> kLines = {
    {"110", "100", "700", "108,000", "", "課税"},
    {"420", "760", "100", "21,600", "課税", ""},
    {"815", "100", "710", "50,000", "", "非課税"},
    {"1120", "890", "100", "300,000", "", ""},
};

struct OrderCase {
  const char* name;
  int quarter;
  int pressedBefore;  // quarters pressed in order from January, the one just before skipped
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class TrendOrder : public testing::TrendTest,
                   public ::testing::WithParamInterface<std::tuple<Book, OrderCase>> {};

TEST_P(TrendOrder, AQuarterBeforeTheQuartersBeforeItIsRefusedAndChangesNothing) {
  const auto& [book, c] = GetParam();
  WriteRate("8");
  Post(book, kLines);
  Open(book);
  PressQuarters(book, c.pressedBefore);
  ASSERT_TRUE(desktop.Messages().empty());
  const std::vector<std::string> before = AllCells(Table(book));

  PressQuarter(book, c.quarter);

  ExpectOneMessage(kOrderMessage);
  EXPECT_EQ(AllCells(Table(book)), before);
  EXPECT_TRUE(TrendForm(book).Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Quarters, TrendOrder,
    ::testing::Combine(::testing::Values(Book::Plain, Book::Taxed),
                       ::testing::Values(OrderCase{"AprilFirst", 2, 0},
                                         OrderCase{"JulyWithoutApril", 3, 1},
                                         OrderCase{"OctoberWithoutJuly", 4, 2})),
    [](const auto& caseInfo) {
      return std::string(testing::BookNameOf(std::get<0>(caseInfo.param))) +
             std::get<1>(caseInfo.param).name;
    });

class TrendEarlierMonths : public testing::TrendBookTest {};

// An earlier month of a journal line that holds no number since the table
// was prepared is never taken as 0.
TEST_P(TrendEarlierMonths, AnEarlierMonthThatIsNotANumberIsRefused) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, kLines);
  Open(book);
  PressQuarters(book, 2);
  for (const auto& [row, month, text] :
       std::vector<std::tuple<int, int, std::string>>{{7, 2, "abc"}, {20, 6, ""}, {1, 1, "１"}}) {
    Grid& table = Table(book);
    const std::string kept = table.TextMatrix(row, TrendMonthColumn(book, month));
    table.setTextMatrix(row, TrendMonthColumn(book, month), text);
    const std::vector<std::string> before = AllCells(table);
    const std::size_t shown = desktop.Messages().size();

    PressQuarter(book, 3);

    ASSERT_EQ(desktop.Messages().size(), shown + 1);
    EXPECT_EQ(desktop.Messages().back().text, kOrderMessage);
    EXPECT_EQ(AllCells(table), before) << "row " << row << " month " << month;
    table.setTextMatrix(row, TrendMonthColumn(book, month), kept);
  }
}

// The totals are not read back: an empty earlier total does not stop a quarter.
TEST_P(TrendEarlierMonths, OnlyTheJournalLinesEarlierMonthsAreNeeded) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, kLines);
  Open(book);
  PressQuarter(book, 1);
  for (const int total : {4, 18, 19, 21}) {
    Table(book).setTextMatrix(total, TrendMonthColumn(book, 2), "");
  }

  PressQuarter(book, 2);

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Month(book, 7, 4), book == Book::Plain ? "21600" : "20,000");
}

// The months already shown are summed in 32 bits like every other figure.
TEST_P(TrendEarlierMonths, EarlierMonthsBeyond32BitsAreAnInputError) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, kLines);
  Open(book);
  PressQuarter(book, 1);
  Grid& table = Table(book);
  table.setTextMatrix(20, TrendMonthColumn(book, 1), "2,000,000,000");
  table.setTextMatrix(20, TrendMonthColumn(book, 2), "2,000,000,000");
  const std::vector<std::string> before = AllCells(table);

  PressQuarter(book, 2);

  ExpectOneMessage(kInputError);
  EXPECT_EQ(AllCells(table), before);
}

INSTANTIATE_TEST_SUITE_P(Books, TrendEarlierMonths, ::testing::Values(Book::Plain, Book::Taxed),
                         testing::BookName);

struct FailureCase {
  const char* name;
  std::vector<JournalLine> lines;             // added from journal row 100 on
  std::optional<std::string> rate = "8";      // the rate file's line; none: no file
  bool taxedOnly = false;  // the plain book reads no rate and computes
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class TrendFailures : public testing::TrendTest,
                      public ::testing::WithParamInterface<std::tuple<Book, FailureCase>> {};

// January–March shown, then April–June pressed on a journal or rate it cannot
// use: one message and every cell as it was, though the bad line lies on the
// family employee's salary, below every other line.
TEST_P(TrendFailures, AQuarterThatCannotBeComputedChangesNothing) {
  const auto& [book, c] = GetParam();
  WriteRate("8");
  Post(book, kLines);
  Open(book);
  PressQuarter(book, 1);
  ASSERT_TRUE(desktop.Messages().empty());
  std::vector<JournalLine> lines = c.lines;
  if (!lines.empty()) lines.front().row = 100;
  Post(book, lines);
  if (c.rate) {
    WriteRate(*c.rate);
  } else {
    std::filesystem::remove(data.Path("data03zei.txt"));
  }
  const std::vector<std::string> before = AllCells(Table(book));

  PressQuarter(book, 2);

  EXPECT_TRUE(TrendForm(book).Visible());
  if (c.taxedOnly && book == Book::Plain) {
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_EQ(Month(book, 7, 4), "21600");
    return;
  }
  // A rate it cannot use is told with where the rate is set.
  ExpectOneMessage(c.rate == "8" ? std::string(kInputError) : std::string(testing::kRateNotSetText));
  EXPECT_EQ(AllCells(Table(book)), before);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TrendFailures,
    ::testing::Combine(
        ::testing::Values(Book::Plain, Book::Taxed),
        ::testing::Values(
            FailureCase{"DateNotANumber", {{"abc", "890", "100", "1,000"}}},
            FailureCase{"DateBeyond32Bits", {{"99999999999", "890", "100", "1,000"}}},
            FailureCase{"AmountNotANumber", {{"410", "890", "100", "1,000円"}}},
            FailureCase{"SumBeyond32Bits",
                        {{"410", "890", "100", "2,000,000,000"},
                         {"411", "890", "100", "2,000,000,000"}}},
            FailureCase{"RateFileMissing", {}, std::nullopt, true},
            FailureCase{"RateNotANumber", {}, "8%", true},
            FailureCase{"RateLeavesNothingToDivideBy", {}, "-100", true})),
    [](const auto& caseInfo) {
      return std::string(testing::BookNameOf(std::get<0>(caseInfo.param))) +
             std::get<1>(caseInfo.param).name;
    });

class TrendUnreadCells : public testing::TrendBookTest {};

// Dates compare as 32-bit numbers, and a cell is read only where a sum needs
// it: a date such as 40000 counts in no month, so its amount is never read,
// and bad cells on other accounts do no harm.
TEST_P(TrendUnreadCells, CellsNoSumNeedsDoNoHarm) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, {{"40000", "760", "100", "not an amount"},
              {"abc", "999", "998", "x"},
              {"110", "760", "100", "1,000"}});
  Open(book);

  PressQuarters(book, 4);

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Month(book, 7, 1), "1,000");
  for (int month = 2; month <= 12; ++month) EXPECT_EQ(MonthValue(book, 7, month), 0);
}

// A line whose code cell is empty (a damaged account file) matches no journal
// side, not even the empty code of a side left blank.
TEST_P(TrendUnreadCells, AnEmptyCodeMatchesNoJournalLine) {
  const Book book = GetParam();
  WriteRate("8");
  std::vector<std::string> accounts = testing::PLAccountLines(book);
  accounts[0] = accounts[0].substr(accounts[0].find('\t'));  // line 1 without its code
  data.Write(testing::PLAccountFileName(book), testing::FileText(accounts));
  Post(book, {{"110", "100", "", "1,000"}, {"abc", "100", "", "x"}});
  Reopen(book);
  ASSERT_EQ(Table(book).TextMatrix(1, 0), "");

  PressQuarter(book, 1);

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Month(book, 1, 1), "0");
  EXPECT_EQ(Month(book, 4, 1), "0");
}

INSTANTIATE_TEST_SUITE_P(Books, TrendUnreadCells, ::testing::Values(Book::Plain, Book::Taxed),
                         testing::BookName);

}  // namespace trend_refusals_test
}  // namespace
}  // namespace ledgerdesk
