// A month-by-month table prepared again while it is still on screen (a page
// on top closed back elsewhere, then the statements menu and its button
// again): the new preparation starts from empty months, so no month of the
// earlier journal is taken as an earlier month of a later quarter.

#include <gtest/gtest.h>

#include "statements/trend/trend_fixture.h"

namespace ledgerdesk {
namespace {

class TrendPreparedAgain : public testing::TrendBookTest {};

TEST_P(TrendPreparedAgain, EveryMonthComesFromTheNewJournal) {
  const Book book = GetParam();
  WriteRate("10");
  Post(book, {{"115", "100", "700", "50,000"}});
  Open(book);
  PressQuarters(book, 4);
  ASSERT_EQ(MonthValue(book, 1, 1), 50000);
  ASSERT_TRUE(TrendForm(book).Visible());

  Post(book, {{"115", "100", "700", "100,000"}, {"415", "100", "700", "100,000"}});
  Reopen(book);

  ASSERT_TRUE(TrendForm(book).Visible());
  for (int row = 1; row <= 24; ++row) {
    for (int month = 1; month <= 12; ++month) {
      EXPECT_EQ(Month(book, row, month), "") << "row " << row << " month " << month;
    }
  }
  PressQuarter(book, 2);
  ExpectOneMessage("1月より順番に押してください。");

  PressQuarters(book, 2);
  EXPECT_EQ(desktop.Messages().size(), 1u);
  for (int month = 1; month <= 6; ++month) {
    const std::int32_t expected = month == 1 || month == 4 ? 100000 : 0;
    EXPECT_EQ(MonthValue(book, 1, month), expected) << "month " << month;
    EXPECT_EQ(MonthValue(book, 21, month), expected) << "month " << month;
  }
  for (int month = 7; month <= 12; ++month) EXPECT_EQ(Month(book, 1, month), "");
}

INSTANTIATE_TEST_SUITE_P(Books, TrendPreparedAgain, ::testing::Values(Book::Plain, Book::Taxed),
                         testing::BookName);

}  // namespace
}  // namespace ledgerdesk
