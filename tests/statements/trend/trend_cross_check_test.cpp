// A small year in each book, every quarter pressed in order: each month is
// the movement of the year to date between two month ends, and the twelve
// months of a line make up the year's line.

#include <gtest/gtest.h>

#include "common/amount_format.h"
#include "common/month_day.h"
#include "statements/annual/form10.h"
#include "statements/annual/form27.h"
#include "statements/journal_view.h"
#include "statements/pl_column.h"
#include "statements/trend/trend_fixture.h"
#include "support/plain_values.h"

namespace ledgerdesk {
namespace {
namespace trend_cross_check_test {

using testing::JournalLine;

// Rent every month, key money, a user-named income, expenses split and gross,
// refunds, a debit to income, the family employee's salary; dates on the
// cut-offs, before the year and on a day that does not exist.
const std::vector<JournalLine> kYear = {
    {"0", "100", "700", "1,000", "", "課税"},          // before the year: January
    {"110", "100", "700", "108,000", "", "課税"},
    {"131", "100", "710", "216,000", "", "課税"},      // on January's cut-off
    {"201", "760", "100", "54,321", "課税", ""},
    {"229", "100", "700", "108,000", "", "課税"},
    {"230", "740", "100", "12,345", "課税", ""},       // no such day: March
    {"331", "100", "720", "33,333", "", "非課税"},
    {"401", "700", "100", "5,400", "課税", ""},        // rent returned
    {"415", "790", "110", "77,777", "課税", ""},
    {"430", "100", "700", "108,000", "", "課税"},
    {"501", "810", "100", "1,001", "課税", ""},
    {"531", "100", "760", "3,240", "", "課税"},        // repair refunded
    {"615", "890", "100", "300,000", "", ""},
    {"630", "860", "100", "999", "課税", "課税"},
    {"701", "100", "700", "108,000", "", "課税"},
    {"731", "850", "100", "44,444", "不課税", ""},
    {"815", "770", "200", "250,000", "", ""},
    {"831", "780", "110", "12,000", "", ""},
    {"901", "100", "700", "108,000", "", "課税"},
    {"930", "800", "110", "180,000", "課税", ""},
    {"1001", "750", "110", "36,000", "", ""},
    {"1031", "100", "700", "108,000", "", "課税"},
    {"1101", "830", "100", "7,777", "課税", ""},
    {"1130", "100", "710", "1,080", "", "免税"},
    {"1201", "100", "700", "108,000", "", "課税"},
    {"1231", "840", "100", "65,432", "課税", ""},
};

class TrendCrossCheck : public testing::TrendBookTest {};

TEST_P(TrendCrossCheck, EachMonthIsTheYearToDateMovementAndTheMonthsMakeUpTheYear) {
  const Book book = GetParam();
  const PLTaxRate rate = book == Book::Taxed ? PLTaxRate{0.08} : PLTaxRate{};
  WriteRate("8");
  Post(book, kYear);
  Open(book);
  PressQuarters(book, 4);
  EXPECT_TRUE(desktop.Messages().empty());

  // The monthly statement's year to date, on the very journal.
  const JournalView journal(app.book(book).journal, PartsOf(book).journal);
  PLColumn before{};
  for (int month = 1; month <= 12; ++month) {
    const PLColumn toDate =
        ComputePLColumn(journal, testing::StandardPLCodes(), MonthEndCutoff(month), rate);
    for (int row = 1; row <= 21; ++row) {
      const auto line = static_cast<std::size_t>(row - 1);
      const std::int32_t expected = toDate[line] - before[line];
      // The plain table writes a later quarter's first month of a journal
      // line in bare digits.
      const bool bare = book == Book::Plain && month > 1 && month % 3 == 1 &&
                        PLLineAt(row).HasPasses();
      EXPECT_EQ(Month(book, row, month), bare ? std::to_string(expected) : AmountFormat(expected))
          << "row " << row << " month " << month;
    }
    before = toDate;
  }

  // The annual profit and loss of the same book.
  if (book == Book::Plain) {
    app.screen<Form9>().Command1.Click();
    app.screen<Form10>().Command1.Click();
  } else {
    app.screen<Form26>().Command1.Click();
    app.screen<Form27>().Command1.Click();
  }
  const Grid& annual =
      book == Book::Plain ? app.screen<Form10>().MSFlexGrid1 : app.screen<Form27>().MSFlexGrid1;
  const int amount = book == Book::Plain ? 2 : 3;
  for (int row = 1; row <= 21; ++row) {
    std::int64_t year = 0;
    for (int month = 1; month <= 12; ++month) year += MonthValue(book, row, month);
    EXPECT_EQ(AmountFormat(year), annual.TextMatrix(row, amount)) << "row " << row;
  }
  EXPECT_NE(annual.TextMatrix(21, amount), "0");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(TrendCrossCheck, AQuarterWritesItsOwnColumnsOfLinesOneToTwentyOneOnly) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, kYear);
  Open(book);
  const Grid& table = Table(book);
  const auto cell = [&](const std::vector<std::string>& cells, int row, int col) {
    return cells[static_cast<std::size_t>(row * table.Cols() + col)];
  };
  const std::vector<std::string> prepared = AllCells(table);

  PressQuarters(book, 2);
  const std::vector<std::string> firstHalf = AllCells(table);
  // January–March again after a line was added in February: only its own
  // months change; April–June keep what they showed.
  Post(book, {{"210", "100", "700", "2,000", "", "", 200}});
  PressQuarter(book, 1);

  const int january = TrendMonthColumn(book, 1);
  for (int row = 0; row < table.Rows(); ++row) {
    for (int col = 0; col < table.Cols(); ++col) {
      const bool firstHalfMonth = row >= 1 && row <= 21 && col >= january && col < january + 6;
      const bool secondQuarter = firstHalfMonth && col >= january + 3;
      if (!firstHalfMonth) {
        EXPECT_EQ(table.TextMatrix(row, col), cell(prepared, row, col)) << row << "," << col;
      } else if (secondQuarter) {
        EXPECT_EQ(table.TextMatrix(row, col), cell(firstHalf, row, col)) << row << "," << col;
      }
    }
  }
  EXPECT_EQ(MonthValue(book, 1, 2) - ToInt32(cell(firstHalf, 1, january + 1)), 2000);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(TrendCrossCheck, AnEmptyJournalShowsZeroInEveryComputedCell) {
  const Book book = GetParam();
  WriteRate("8");
  Open(book);
  PressQuarters(book, 4);
  for (int row = 1; row <= 21; ++row) {
    for (int month = 1; month <= 12; ++month) {
      EXPECT_EQ(Month(book, row, month), "0") << "row " << row << " month " << month;
    }
  }
  for (int row = 22; row <= 24; ++row) {
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(Month(book, row, month), "");
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Books, TrendCrossCheck, ::testing::Values(Book::Plain, Book::Taxed),
                         testing::BookName);

}  // namespace trend_cross_check_test
}  // namespace
}  // namespace ledgerdesk
