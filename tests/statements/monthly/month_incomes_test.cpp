/*
 * Checks the per-book record of month incomes (BookState::monthIncomes) and how the two monthly
 * balance sheet screens, Form12 for the plain book and Form30 for the taxed one, reflect it on
 * their month labels. HandOver writes the state directly and never goes through a profit and loss
 * screen, so only the state-to-label path is tested. The tests cover the starting state, replacing
 * a month's text, a screen that is made after the hand-over, the fact that a label is never read
 * back into state, and the bounds on the month number.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

class MonthIncomesTest : public testing::AppTest {
 protected:
  // Takes the current incomes with Get, builds a copy with one month's text through With, and
  // stores it with Set; the screens are expected to follow this state.
  void HandOver(Book book, int month, const std::string& income) {
    BookState& state = app.book(book);
    state.monthIncomes.Set(state.monthIncomes.Get().With(month, income));
  }
};

TEST_F(MonthIncomesTest, EveryMonthStartsNotComputedWithTheLabelShowingItsOwnName) {
  const Form12& plain = app.screen<Form12>();
  const Form30& taxed = app.screen<Form30>();
  for (int month = 1; month <= kMonthsInYear; ++month) {
    EXPECT_FALSE(app.book(Book::Plain).monthIncomes.Get().Of(month).has_value()) << month;
    EXPECT_FALSE(app.book(Book::Taxed).monthIncomes.Get().Of(month).has_value()) << month;
  }
  // An unpressed month's label shows its own control name; the plain sheet's months run from
  // Label2 for January to Label13 for December, and Label14 holds the hint, which starts blank.
  EXPECT_EQ(plain.Label6.Caption(), "Label6");
  EXPECT_EQ(taxed.Label15.Caption(), "Label15");
  EXPECT_EQ(plain.Label14.Caption(), "");
}

TEST_F(MonthIncomesTest, HandOverKeepsTheTextAndMirrorsItOnTheMonthsOwnLabel) {
  Form12& plain = app.screen<Form12>();
  HandOver(Book::Plain, 1, "1,234,567");
  HandOver(Book::Plain, 12, "-80");
  EXPECT_EQ(app.book(Book::Plain).monthIncomes.Get().Of(1), "1,234,567");
  EXPECT_EQ(plain.Label2.Caption(), "1,234,567");
  EXPECT_EQ(plain.Label13.Caption(), "-80");
  EXPECT_FALSE(app.book(Book::Plain).monthIncomes.Get().Of(2).has_value());
  EXPECT_EQ(plain.Label3.Caption(), "Label3");

  Form30& taxed = app.screen<Form30>();
  // "0" still counts as a handed-over month, and a second hand-over for February replaces "5" with
  // "7" both in the state and on Label3.
  HandOver(Book::Taxed, 1, "0");
  HandOver(Book::Taxed, 2, "5");
  EXPECT_EQ(taxed.Label15.Caption(), "0");
  EXPECT_EQ(taxed.Label3.Caption(), "5");
  HandOver(Book::Taxed, 2, "7");
  EXPECT_EQ(app.book(Book::Taxed).monthIncomes.Get().Of(2), "7");
  EXPECT_EQ(taxed.Label3.Caption(), "7");
}

// The balance sheet need not exist for the hand-over: made afterwards, it
// shows what its book's state holds.
TEST_F(MonthIncomesTest, ABalanceSheetMadeAfterTheHandOverShowsIt) {
  // The hand-over happens before app.screen<Form12>() is first asked for, so the screen has to
  // take its captions from the state it finds when it is made.
  HandOver(Book::Plain, 4, "1,000");
  app.book(Book::Plain).monthHint.Set("４月をクリックしてください");
  const Form12& plain = app.screen<Form12>();
  EXPECT_EQ(plain.Label5.Caption(), "1,000");
  EXPECT_EQ(plain.Label14.Caption(), "４月をクリックしてください");
  EXPECT_EQ(plain.Label6.Caption(), "Label6");
}

TEST_F(MonthIncomesTest, AStateIsNeverReadBackFromTheLabel) {
  // Label6 is May's label, so writing to it must leave month 5 unset: data flows from the state to
  // the label only.
  Form12& plain = app.screen<Form12>();
  plain.Label6.setCaption("1,000");  // a caption alone computes no month
  EXPECT_FALSE(app.book(Book::Plain).monthIncomes.Get().Of(5).has_value());
}

TEST_F(MonthIncomesTest, ThereIsNoThirteenthMonth) {
  const MonthIncomes& incomes = app.book(Book::Plain).monthIncomes.Get();
  // Months outside 1 to 12 throw ProgrammingError whether the text is being read with Of or
  // written with With.
  EXPECT_THROW(static_cast<void>(incomes.Of(0)), ProgrammingError);
  EXPECT_THROW(static_cast<void>(incomes.Of(13)), ProgrammingError);
  EXPECT_THROW(static_cast<void>(incomes.With(13, "1")), ProgrammingError);
}

}  // namespace
}  // namespace ledgerdesk
