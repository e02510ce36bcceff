// Leaving a month-by-month table: "メニュー" and the close box both empty the
// table and show the book's menu, so the next visit starts from January.

#include <gtest/gtest.h>

#include "statements/trend/trend_fixture.h"

namespace ledgerdesk {
namespace {

class TrendLeaving : public testing::TrendBookTest {
 protected:
  void ExpectLeftForTheMenu(Book book) {
    EXPECT_TRUE(BookMenu(app, book).Visible());
    EXPECT_FALSE(TrendForm(book).Visible());
    const Grid& table = Table(book);
    EXPECT_EQ(table.Rows(), 25);
    EXPECT_EQ(static_cast<std::size_t>(table.Cols()), TrendColumnWidths(book).size());
    EXPECT_EQ(AllCells(table), std::vector<std::string>(AllCells(table).size(), ""));
    EXPECT_TRUE(desktop.Messages().empty());
  }

  // The next visit shows the freshly prepared table, whose months are empty:
  // April is refused until January–March is shown again.
  void ExpectAFreshVisit(Book book) {
    Reopen(book);
    EXPECT_TRUE(TrendForm(book).Visible());
    EXPECT_EQ(Table(book).TextMatrix(1, 0), "700");
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(Month(book, 1, month), "");
    PressQuarter(book, 2);
    ExpectOneMessage("1月より順番に押してください。");
  }
};

TEST_P(TrendLeaving, TheMenuButtonEmptiesTheTableAndShowsTheBooksMenu) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, {{"110", "100", "700", "1,000", "", "課税"}});
  Open(book);
  PressQuarters(book, 2);

  PressMenu(book);

  ExpectLeftForTheMenu(book);
  ExpectAFreshVisit(book);
}

TEST_P(TrendLeaving, TheMenuButtonRightAfterOpeningEmptiesThePreparedTable) {
  const Book book = GetParam();
  Open(book);

  PressMenu(book);

  ExpectLeftForTheMenu(book);
}

TEST_P(TrendLeaving, TheCloseBoxDoesWhatTheMenuButtonDoes) {
  const Book book = GetParam();
  WriteRate("8");
  Post(book, {{"110", "100", "700", "1,000", "", "課税"}});
  Open(book);
  PressQuarters(book, 3);

  CloseBoxPressed(app, TrendForm(book));

  ExpectLeftForTheMenu(book);
  ExpectAFreshVisit(book);
}

INSTANTIATE_TEST_SUITE_P(Books, TrendLeaving, ::testing::Values(Book::Plain, Book::Taxed),
                         testing::BookName);

}  // namespace
}  // namespace ledgerdesk
