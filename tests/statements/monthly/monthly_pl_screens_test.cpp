/*
 * Tests the monthly profit-and-loss screen of each book, once with the plain book's screens and
 * once with the taxed book's. The two books use different form classes and button numbers, so the
 * fixture maps the book parameter to the right form and command. SetUp opens the book before each
 * test. Each test then drives the screen and checks what the fake desktop recorded: visibility,
 * printed text pieces and messages.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monthly_pl_fixture.h"
#include "controls/printer.h"
#include "support/both_books.h"

namespace ledgerdesk {
namespace {
namespace monthly_pl_screens_test {

using testing::JournalLine;

class MonthlyPLScreens : public testing::MonthlyPLTest,
                         public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  void SetUp() override { Open(book()); }

  // The plain book's profit and loss is Form5 and the taxed book's is Form29; their balance sheets
  // are Form12 and Form30.
  Form& ProfitAndLoss() {
    return book() == Book::Plain ? static_cast<Form&>(app.screen<Form5>()) : app.screen<Form29>();
  }
  Form& BalanceSheet() {
    return book() == Book::Plain ? static_cast<Form&>(app.screen<Form12>()) : app.screen<Form30>();
  }
  void NextPage() {
    if (book() == Book::Plain) {
      app.screen<Form5>().Command14.Click();
    } else {
      app.screen<Form29>().Command14.Click();
    }
  }
  // The print button is Command15 on Form5 but Command13 on Form29.
  void Print() {
    if (book() == Book::Plain) {
      app.screen<Form5>().Command15.Click();
    } else {
      app.screen<Form29>().Command13.Click();
    }
  }
  // Row 0 is the column header at y 1500, and each row below it is one printer line lower, so row
  // 24 is the last statement line.
  static int RowY(int row) { return 1500 + row * Printer::kLineHeight; }
};

TEST_P(MonthlyPLScreens, NextPageShowsTheBalanceSheetAsItStands) {
  NextPage();
  EXPECT_TRUE(BalanceSheet().Visible());
  EXPECT_FALSE(ProfitAndLoss().Visible());
  // Moving on without pressing a month hands nothing over: the hint stays empty and January has no
  // income.
  EXPECT_EQ(Hint(book()).Caption(), "");
  EXPECT_FALSE(Incomes(book()).Of(1).has_value());
}

TEST_P(MonthlyPLScreens, PrintsTheTitleThenEveryRowAtItsPositions) {
  PostAll(book(), {{"115", "100", "700", "1,000", "", "非課税"}});
  PressMonth(book(), 1);
  // An amount longer than its field prints whole; a long name is cut.
  Statement(book()).setTextMatrix(24, AmountCol(book()), "-1,234,567,890");
  desktop.AnswerPrinterDialog(true);
  Print();

  ASSERT_EQ(desktop.Documents().size(), 1u);
  const auto texts = desktop.PrintedTexts();
  // One title, then three pieces (code, name, amount) for each of 25 rows: the header and 24
  // lines.
  ASSERT_EQ(texts.size(), 1u + 25u * 3u);
  EXPECT_EQ(texts[0].text, "月次損益計算書");
  EXPECT_EQ(texts[0].x, 4900);
  EXPECT_EQ(texts[0].y, 1000);
  EXPECT_EQ(desktop.PrintedLine(0, 0, RowY(0)),
            (std::vector<std::string>{"  コード", "科目", "     金額"}));
  EXPECT_EQ(desktop.PrintedLine(0, 0, RowY(1)),
            (std::vector<std::string>{"  700", "賃貸料", "     1,000"}));
  EXPECT_EQ(desktop.PrintedLine(0, 0, RowY(21)),
            (std::vector<std::string>{"  900", "青色申告特別控除前の所得金額", "     1,000"}));
  EXPECT_EQ(desktop.PrintedLine(0, 0, RowY(22)),
            (std::vector<std::string>{"  910", "青色申告特別控除額", "     "}));
  EXPECT_EQ(desktop.PrintedLine(0, 0, RowY(24)),
            (std::vector<std::string>{"  930", "土地を取得するために要した負債", "-1,234,567,890"}));
  // The header, an ordinary line and the oversized amount all start at the same x positions, so a
  // long amount does not shift its column.
  for (int row : {0, 1, 24}) {
    std::vector<int> xs;
    for (const auto& piece : texts) {
      if (piece.y == RowY(row)) xs.push_back(piece.x);
    }
    EXPECT_EQ(xs, (std::vector<int>{900, 1900, 4900})) << "row " << row;
  }
}

TEST_P(MonthlyPLScreens, AFailingPrinterIsReportedAndLeavesNoDocument) {
  desktop.AnswerPrinterDialog(true);
  desktop.FailNextPrint();
  Print();
  EXPECT_EQ(desktop.Messages().size(), 1u);
  // A print that fails must not leave a half-built document waiting on the printer.
  EXPECT_FALSE(app.printer().HasPendingDocument());
}

INSTANTIATE_TEST_SUITE_P(Books, MonthlyPLScreens, ::testing::Values(Book::Plain, Book::Taxed),
                         [](const auto& test) {
                           // The instances are named after the profit-and-loss form each book
                           // uses.
                           return std::string(test.param == Book::Plain ? "Form5" : "Form29");
                         });

}  // namespace monthly_pl_screens_test
}  // namespace
}  // namespace ledgerdesk
