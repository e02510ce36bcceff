#include <array>
#include <string>

#include <gtest/gtest.h>

#include "monthly_pl_fixture.h"
#include "support/both_books.h"

namespace ledgerdesk {
namespace {
namespace month_hand_off_test {

using testing::JournalLine;

// Expected texts for one book, indexed by month minus one; each slotLabels entry is the caption a
// month's label keeps until its month is pressed, which is the label's own name.
struct HandOffTexts {
  Book book;
  std::array<const char*, 12> hints;
  std::array<const char*, 12> slotLabels;  // the hidden label of each month
};

// Lets failure output and parameter listings name the case by its book alone.
void PrintTo(const HandOffTexts& t, std::ostream* out) {
  *out << testing::BookNameOf(t.book);
}

// Both books expect these captions on the month label after a press, so they sit outside the
// per-book parameter.
const std::array<const char*, 12> kMonthLabels = {
    "１月の貸借対照表へ", "2月の貸借対照表へ",  "3月の貸借対照表へ",  "4月の貸借対照表へ",
    "5月の貸借対照表へ",  "6月の貸借対照表へ",  "7月の貸借対照表へ",  "8月の貸借対照表へ",
    "9月の貸借対照表へ",  "10月の貸借対照表へ", "11月の貸借対照表へ", "12月の貸借対照表へ"};

class MonthHandOff : public testing::MonthlyPLTest,
                     public ::testing::WithParamInterface<HandOffTexts> {
 protected:
  Book book() const { return GetParam().book; }
  void SetUp() override { Open(book()); }
};

TEST_P(MonthHandOff, EveryMonthNamesItsBalanceSheetFillsItsOwnSlotAndLeavesTheHint) {
  const HandOffTexts& t = GetParam();
  PostAll(book(), {{"115", "100", "700", "1,234,567"}});
  for (int month = 1; month <= 12; ++month) {
    const auto m = static_cast<std::size_t>(month - 1);
    // The check runs before each press, and the next month is checked right after it, so a slot is
    // shown to fill only by its own month's press and never by an earlier month's.
    EXPECT_FALSE(Incomes(book()).Of(month).has_value()) << month;
    EXPECT_EQ(SlotLabel(book(), month).Caption(), t.slotLabels[m]) << month;
    PressMonth(book(), month);
    EXPECT_EQ(MonthLabel(book()).Caption(), kMonthLabels[m]) << month;
    EXPECT_EQ(Incomes(book()).Of(month), "1,234,567") << month;
    EXPECT_EQ(SlotLabel(book(), month).Caption(), "1,234,567") << month;
    EXPECT_EQ(Hint(book()).Caption(), t.hints[m]) << month;
    if (month < 12) {
      EXPECT_FALSE(Incomes(book()).Of(month + 1).has_value()) << month;
    }
  }
  // None of the twelve presses may raise a message, so a month pressed out of order raises none
  // either.
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(MonthHandOff, BeforeAnyMonthTheBalanceSheetHoldsNoFigureAndNoHint) {
  // Straight after SetUp opens the book, nothing has been pressed, so the hint is blank and all
  // twelve slots hold no value.
  EXPECT_EQ(Hint(book()).Caption(), "");
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(Incomes(book()).Of(month), std::nullopt) << month;
  }
}

TEST_P(MonthHandOff, OneBookNeverWritesTheOthersBalanceSheet) {
  const Book other = book() == Book::Plain ? Book::Taxed : Book::Plain;
  // Both books are open here, so a shared screen or shared state would show up in the other book's
  // slot, hint or label.
  Open(other);
  PressMonth(book(), 3);
  EXPECT_TRUE(Incomes(book()).Of(3).has_value());
  EXPECT_FALSE(Incomes(other).Of(3).has_value());
  EXPECT_EQ(Hint(other).Caption(), "");
  EXPECT_EQ(MonthLabel(other).Caption(), "");
}

TEST_P(MonthHandOff, TheTextIsLineTwentyOneAsShownALossIncluded) {
  PostAll(book(), {{"115", "890", "100", "12,000"}});
  PressMonth(book(), 3);
  PressMonth(book(), 5);
  EXPECT_EQ(Statement(book()).TextMatrix(21, AmountCol(book())), "-12,000");
  EXPECT_EQ(Incomes(book()).Of(3), "-12,000");
  EXPECT_EQ(Incomes(book()).Of(5), "-12,000");
  EXPECT_EQ(MonthLabel(book()).Caption(), "5月の貸借対照表へ");
}

// The name generator gives each instantiated test the book's name as its suffix.
INSTANTIATE_TEST_SUITE_P(
    Books, MonthHandOff,
    ::testing::Values(
        HandOffTexts{Book::Plain,
                     {"１月をクリックしてください", "２月をクリックしてください",
                      "３月をクリックしてください", "４月をクリックしてください",
                      "５月をクリックしてください", "６月をクリックしてください",
                      "７月をクリックしてください", "８月をクリックしてください",
                      "９月をクリックしてください", "１０月をクリックしてください",
                      "１１月をクリックしてください", "１２月をクリックしてください"},
                     {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                      "Label9", "Label10", "Label11", "Label12", "Label13"}},
        // Spelled out: U+3000, then 「, the month (a full-width １ in front of
        // 1, 10, 11, 12), 月」, three or four ASCII blanks; September plain;
        // December two ASCII blanks in front.
        HandOffTexts{Book::Taxed,
                     {"\u3000「\uFF11月」   をクリックしてください",
                      "\u3000「2月」    をクリックしてください",
                      "\u3000「3月」    をクリックしてください",
                      "\u3000「4月」    をクリックしてください",
                      "\u3000「5月」    をクリックしてください",
                      "\u3000「6月」   をクリックしてください",
                      "\u3000「7月」    をクリックしてください",
                      "\u3000「8月」    をクリックしてください", "9月をクリックしてください",
                      "\u3000「\uFF110月」   をクリックしてください",
                      "\u3000「\uFF111月」    をクリックしてください",
                      "  「\uFF112月」   をクリックしてください"},
                     {"Label15", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                      "Label9", "Label10", "Label11", "Label12", "Label13"}}),
    [](const auto& test) { return std::string(testing::BookNameOf(test.param.book)); });

}  // namespace month_hand_off_test
}  // namespace
}  // namespace ledgerdesk
