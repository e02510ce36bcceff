// A small landlord's year kept through the real screens of each book: the
// opening balances saved on the account screen, the journal typed into the
// journal screen's boxes line by line, and every statement computed from the
// statements menu. The statements are worked out by different routines; over
// the same year they must tell the same story.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "annual_statement_fixture.h"
#include "common/amount_format.h"
#include "common/number_text.h"
#include "journal/journal_test_support.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "statements/ledger_layout.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "statements/trend_table.h"
#include "support/both_books.h"
#include "support/journal_builder.h"
#include "support/month_buttons.h"

namespace ledgerdesk {
namespace {
namespace statement_agreement_test {

using Figures = std::vector<std::string>;
using testing::JournalLine;
using testing::TypedLine;

// Two flats' rent into the bank, key money, repairs, property tax,
// insurance, loan interest and repayment, owner's drawings and the year's
// depreciation. In the taxed book the account tables give rent, key money and
// repairs the class "課税".
const std::vector<JournalLine> kYear = {
    TypedLine("125", "110", "700", "200,000", "家賃1月"),
    TypedLine("225", "110", "700", "200,000", "家賃2月"),
    TypedLine("310", "110", "710", "110,000", "礼金"),
    TypedLine("325", "110", "700", "200,000", "家賃3月"),
    TypedLine("415", "760", "110", "55,000", "外壁補修"),
    TypedLine("520", "740", "110", "80,000", "固定資産税"),
    TypedLine("625", "110", "700", "200,000", "家賃6月"),
    TypedLine("630", "750", "110", "30,000", "火災保険"),
    TypedLine("731", "780", "110", "45,000", "借入金利子"),
    TypedLine("731", "400", "110", "300,000", "借入金返済"),
    TypedLine("825", "110", "700", "220,000", "家賃8月"),
    TypedLine("910", "320", "110", "100,000", "生活費"),
    TypedLine("1025", "110", "700", "200,000", "家賃10月"),
    TypedLine("1120", "760", "100", "22,000", "水栓交換"),
    TypedLine("1225", "110", "700", "200,000", "家賃12月"),
    TypedLine("1231", "770", "200", "400,000", "減価償却"),
};

constexpr int kBankRow = 2;  // 普通預金, code 110, on the left of the sheet

class StatementAgreement : public testing::AnnualStatementTest,
                           public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  bool plain() const { return book() == Book::Plain; }

  // The account screen's opening balances saved with both account files,
  // then the book opened from the edition screen as every run begins.
  void SetUpBooks() {
    WriteRate("10");
    data.Write(testing::FileName(PartsOf(book()).files.voucherNo), "1\r\n");
    SetOpening(book(), kAssets, 1, "50,000");
    SetOpening(book(), kAssets, kBankRow, "1,000,000");
    SetOpening(book(), kAssets, 11, "10,000,000");
    SetOpening(book(), kAssets, 16, "5,000,000");
    SetOpening(book(), kLiabilities, 1, "8,000,000");
    SetOpening(book(), kLiabilities, 3, "600,000");
    SetOpening(book(), kLiabilities, 23, "7,450,000");
    SaveAccountFiles(book());
    OpenBook(app);
  }

  void OpenBook(App& on) {
    if (plain()) {
      on.screen<Form17>().Command1.Click();
    } else {
      on.screen<Form17>().Command2.Click();
    }
  }

  // The menu's journal button, then each line typed and registered.
  void KeepTheYear() {
    if (plain()) {
      app.screen<Form13>().Command2.Click();
    } else {
      app.screen<Form19>().Command3.Click();
    }
    const testing::JournalScreen screen = testing::JournalScreen::Of(app, book());
    for (const JournalLine& line : kYear) {
      SCOPED_TRACE(line.description);
      testing::TypeEntry(screen.boxes, line.date, line.debit, line.credit, line.amount,
                         line.description);
      screen.registerOk.Click();
      ASSERT_EQ(screen.validation.Caption(), "");
    }
    ASSERT_EQ(screen.number.Caption(), std::to_string(kYear.size() + 1));
    if (!plain()) {
      const JournalLayout& layout = PartsOf(book()).journal;
      ASSERT_EQ(screen.grid.TextMatrix(1, layout.creditTaxClass), "課税");  // rent
      ASSERT_EQ(screen.grid.TextMatrix(5, layout.debitTaxClass), "課税");   // repairs
    }
  }

  // The statements menu's buttons.
  void StatementsMenu(App& on) {
    if (plain()) {
      on.screen<Form13>().Command3.Click();
    } else {
      on.screen<Form19>().Command4.Click();
    }
  }
  void MenuButton(App& on, int button) {
    if (plain()) {
      Form9& menu = on.screen<Form9>();
      std::array<CommandButton*, 3> buttons = {&menu.Command1, &menu.Command2, &menu.Command3};
      buttons[static_cast<std::size_t>(button - 1)]->Click();
    } else {
      Form26& menu = on.screen<Form26>();
      std::array<CommandButton*, 3> buttons = {&menu.Command1, &menu.Command2, &menu.Command3};
      buttons[static_cast<std::size_t>(button - 1)]->Click();
    }
  }

  // Lines 1-24 of an annual profit and loss.
  Figures AnnualPL(App& on) {
    const Grid& grid = plain() ? on.screen<Form10>().MSFlexGrid1 : on.screen<Form27>().MSFlexGrid1;
    Figures lines;
    for (int r = 1; r <= 24; ++r) lines.push_back(grid.TextMatrix(r, PLAmount(book())));
    return lines;
  }

  // The monthly profit and loss of a month.
  Figures MonthlyPL(int month) {
    testing::MonthlyPLButton(app, book(), month).Click();
    const Grid* grid = plain() ? &app.screen<Form5>().MSFlexGrid1 : &app.screen<Form29>().MSFlexGrid1;
    Figures lines;
    for (int r = 1; r <= 24; ++r) lines.push_back(grid->TextMatrix(r, PLAmount(book())));
    return lines;
  }

  void NextPage() {
    if (plain()) {
      app.screen<Form5>().Command14.Click();
    } else {
      app.screen<Form29>().Command14.Click();
    }
  }

  // A side of a balance sheet, rows 1-25.
  Figures Side(const Grid& grid, bool left) {
    Figures rows;
    const int col = left ? LeftAmount(book()) : RightAmount(book());
    for (int r = 1; r <= 25; ++r) rows.push_back(grid.TextMatrix(r, col));
    return rows;
  }

  // The monthly balance sheet of a month whose income was handed over.
  std::array<Figures, 2> MonthlySheet(int month) {
    testing::MonthlySheetButton(app, book(), month).Click();
    const Grid* grid = plain() ? &app.screen<Form12>().MSFlexGrid1 : &app.screen<Form30>().MSFlexGrid1;
    return {Side(*grid, true), Side(*grid, false)};
  }

  // All four quarters of the month-by-month table, by their own buttons.
  const Grid& Trend() {
    if (plain()) {
      Form8& f = app.screen<Form8>();
      for (CommandButton* b : {&f.Command1, &f.Command4, &f.Command2, &f.Command5}) b->Click();
      return f.MSFlexGrid1;
    }
    Form31& f = app.screen<Form31>();
    for (CommandButton* b : {&f.Command1, &f.Command4, &f.Command2, &f.Command5}) b->Click();
    return f.MSFlexGrid1;
  }

  // The ledger of an account and the balance on its last listed row.
  std::string LastLedgerBalance(const std::string& code) {
    Grid* grid = nullptr;
    int balance = 0;
    if (plain()) {
      Form3& f = app.screen<Form3>();
      f.Text1.setText(code);
      f.Command1.Click();
      grid = &f.MSFlexGrid1;
      balance = PlainLedger().balance;
    } else {
      Form25& f = app.screen<Form25>();
      f.Text1.setText(code);
      f.Command1.Click();
      grid = &f.MSFlexGrid1;
      balance = TaxedLedger().balance;
    }
    for (int r = grid->Rows() - 1; r >= 1; --r) {
      if (!grid->TextMatrix(r, balance).empty()) return grid->TextMatrix(r, balance);
    }
    return "";
  }
};

TEST_P(StatementAgreement, EveryStatementOfTheYearTellsTheSameFigures) {
  SetUpBooks();
  KeepTheYear();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(desktop.Messages().empty());

  // The annual profit and loss and balance sheet.
  StatementsMenu(app);
  MenuButton(app, 1);
  ComputePL(book());
  const Figures annualPL = AnnualPL(app);
  ComputeSheet(book());
  const Figures annualLeft = Side(Sheet(book()), true);
  const Figures annualRight = Side(Sheet(book()), false);
  ASSERT_TRUE(desktop.Messages().empty());
  ASSERT_NE(annualPL[20], "0");
  // Opening 1,000,000, rent and key money in, expenses, repayment and
  // drawings out: the one figure worked by hand, so that agreement between
  // empty statements cannot pass.
  ASSERT_EQ(annualLeft[kBankRow - 1], "1,920,000");
  // The journal balances, so both halves of the sheet come to one total.
  EXPECT_EQ(annualLeft[24], annualRight[24]);

  // June and December: the profit and loss, then each month's balance sheet.
  MenuButton(app, 2);
  const Figures june = MonthlyPL(6);
  const Figures december = MonthlyPL(12);
  NextPage();
  const std::array<Figures, 2> juneSheet = MonthlySheet(6);
  const std::array<Figures, 2> decemberSheet = MonthlySheet(12);
  ASSERT_TRUE(desktop.Messages().empty());

  for (int line = 1; line <= 21; ++line) {
    const auto i = static_cast<std::size_t>(line - 1);
    EXPECT_EQ(december[i], annualPL[i]) << "December's line " << line;
  }
  EXPECT_EQ(decemberSheet[0], annualLeft);
  EXPECT_EQ(decemberSheet[1], annualRight);
  EXPECT_EQ(juneSheet[0][24], juneSheet[1][24]) << "June's sheet totals";
  EXPECT_NE(juneSheet[0], decemberSheet[0]);

  // The month-by-month table: the months of each line make up its year, and
  // January–June make up June's year to date.
  MenuButton(app, 3);
  const Grid& trend = Trend();
  ASSERT_TRUE(desktop.Messages().empty());
  for (int line = 1; line <= 21; ++line) {
    const auto i = static_cast<std::size_t>(line - 1);
    std::int64_t firstHalf = 0;
    std::int64_t year = 0;
    for (int month = 1; month <= 12; ++month) {
      const std::int32_t figure = ToInt32(trend.TextMatrix(line, TrendMonthColumn(book(), month)));
      year += figure;
      if (month <= 6) firstHalf += figure;
    }
    EXPECT_EQ(year, ToInt32(annualPL[i])) << "line " << line << " over the twelve months";
    EXPECT_EQ(firstHalf, ToInt32(june[i])) << "line " << line << " over January–June";
  }

  // The bank account's ledger ends on its balance-sheet row.
  EXPECT_EQ(LastLedgerBalance("110"), annualLeft[kBankRow - 1]);
  EXPECT_TRUE(desktop.Messages().empty());

  // The program started again on the same data folder: the journal loaded
  // by the statements menu gives the same annual profit and loss.
  App again{desktop};
  OpenBook(again);
  StatementsMenu(again);
  MenuButton(again, 1);
  if (plain()) {
    again.screen<Form10>().Command1.Click();
  } else {
    again.screen<Form27>().Command1.Click();
  }
  EXPECT_EQ(AnnualPL(again), annualPL);
  EXPECT_TRUE(desktop.Messages().empty());
}

// The statements keep what they read of the journal only while it stands
// unchanged: an edit of a journal cell between two presses of the same
// button shows in the second press of every statement.
TEST_P(StatementAgreement, EveryStatementSeesAJournalEditMadeBetweenTwoPresses) {
  SetUpBooks();
  KeepTheYear();
  if (HasFatalFailure()) return;
  Grid& journal = testing::JournalScreen::Of(app, book()).grid;
  const int amount = PartsOf(book()).journal.amount;
  int rent = 200'000;  // January's rent, row 1 of the journal
  auto raiseJanuaryRent = [&] {
    rent += 100'000;
    journal.setTextMatrix(1, amount, AmountFormat(rent));
  };
  auto figure = [](const std::string& text) { return ToInt32(text); };

  StatementsMenu(app);
  MenuButton(app, 1);
  ComputePL(book());
  const std::string rentBefore = AnnualPL(app)[0];
  raiseJanuaryRent();
  ComputePL(book());
  EXPECT_GT(figure(AnnualPL(app)[0]), figure(rentBefore)) << "annual profit and loss";

  ComputeSheet(book());
  const std::int32_t bankBefore = figure(Side(Sheet(book()), true)[kBankRow - 1]);
  raiseJanuaryRent();
  ComputeSheet(book());
  EXPECT_EQ(figure(Side(Sheet(book()), true)[kBankRow - 1]), bankBefore + 100'000)
      << "annual balance sheet";

  MenuButton(app, 2);
  const std::string januaryBefore = MonthlyPL(1)[0];
  raiseJanuaryRent();
  EXPECT_GT(figure(MonthlyPL(1)[0]), figure(januaryBefore)) << "monthly profit and loss";
  NextPage();
  const std::int32_t januaryBank = figure(MonthlySheet(1)[0][kBankRow - 1]);
  raiseJanuaryRent();
  EXPECT_EQ(figure(MonthlySheet(1)[0][kBankRow - 1]), januaryBank + 100'000)
      << "monthly balance sheet";

  MenuButton(app, 3);
  CommandButton& firstQuarter =
      plain() ? app.screen<Form8>().Command1 : app.screen<Form31>().Command1;
  const Grid& trend = plain() ? app.screen<Form8>().MSFlexGrid1 : app.screen<Form31>().MSFlexGrid1;
  const int january = TrendMonthColumn(book(), 1);
  firstQuarter.Click();
  const std::string trendBefore = trend.TextMatrix(1, january);
  raiseJanuaryRent();
  firstQuarter.Click();
  EXPECT_GT(figure(trend.TextMatrix(1, january)), figure(trendBefore)) << "month-by-month table";
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Books, StatementAgreement, testing::kBothBooks, testing::BookName);

}  // namespace statement_agreement_test
}  // namespace
}  // namespace ledgerdesk
