// Every bad input the statement screens of both books can meet, tried once:
// journal cells and opening balances they cannot use, dates that name no
// day, the rate file, buttons pressed out of their order, and the data folder
// under the statements menu. A statement writes no file.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/journal_builder.h"
#include "support/month_buttons.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "statements/account_files.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/shared/statement_screens.h"
#include "statements/trend/form8.h"
#include "support/bad_input.h"

namespace ledgerdesk {
namespace {
namespace bad_input_statements_test {

using testing::BadInput;
using testing::Box;

// A small year: rent in January (taxed: a taxable side), repairs in April,
// over the saved account files and the rate 8, with the statements menu shown.
struct StatementWorld {
  // Writes the account and opening-balance files and the rate 8 before the journal rows are posted
  // and the menu shown, so each statement opened later finds them on disk. The journal rows go
  // into the book's table, not into a file.
  StatementWorld(App& theApp, testing::DataFolder& theData, testing::RecordingDesktop&, Book theBook)
      : app(theApp), data(theData), book(theBook) {
    data.Write(testing::PLAccountFileName(book), testing::FileText(testing::PLAccountLines(book)));
    data.Write(testing::OpeningBalanceFileName(book),
               testing::FileText(testing::OpeningBalanceLines(book)));
    data.Write("data03zei.txt", "8\r\n");
    // Row 1 marks its credit side 課税 and row 2 its debit side. In the taxed book the rent's
    // 108,000 later reads as 100,000, which is 108,000 / (1 + 8 / 100), while the plain book shows
    // it as posted.
    Post(1, "110", "100", "700", "108,000", "", "課税");
    Post(2, "415", "760", "100", "5,400", "課税", "");
    // Shown last, once every file it may read has been written.
    Menu().Show();
  }

  bool Plain() const { return book == Book::Plain; }
  // The cast gives both branches of the conditional the common type Form&.
  Form& Menu() { return Plain() ? static_cast<Form&>(app.screen<Form9>()) : app.screen<Form26>(); }

  // Fills one row of the book's journal table in memory. Both classes default to empty, which
  // leaves that side without a class.
  void Post(int row, const std::string& date, const std::string& debit, const std::string& credit,
            const std::string& amount, const std::string& debitClass = "",
            const std::string& creditClass = "") {
    testing::PostLine(app.book(book).journal, book, row,
                      {date, debit, credit, amount, debitClass, creditClass});
  }
  // Overwrites the rate file with one line, so even an empty rate leaves a file holding just a
  // line break.
  void Rate(const std::string& line) { data.Write("data03zei.txt", line + "\r\n"); }

  // Annual statements.
  void OpenAnnual() { Click(app.screen<Form9>().Command1, app.screen<Form26>().Command1); }
  // Each statement step names the plain book's button first and the taxed book's second, and Click
  // picks one by the book.
  void ComputeAnnualPL() { Click(app.screen<Form10>().Command1, app.screen<Form27>().Command1); }
  // The deduction list of the annual P&L, which refuses a click until the amounts have been shown.
  ListBox& Deductions() { return Plain() ? app.screen<Form10>().List1 : app.screen<Form27>().List1; }
  void ToAnnualSheet() { Click(app.screen<Form10>().Command2, app.screen<Form27>().Command2); }
  void ComputeAnnualSheet() { Click(app.screen<Form11>().Command1, app.screen<Form28>().Command1); }
  // The annual P&L's amount of line r.
  std::string AnnualLine(int r) {
    // The plain P&L keeps its amounts in column 2 and the taxed one in column 3.
    return Plain() ? app.screen<Form10>().MSFlexGrid1.TextMatrix(r, 2)
                   : app.screen<Form27>().MSFlexGrid1.TextMatrix(r, 3);
  }

  // Monthly statements.
  void OpenMonthly() { Click(app.screen<Form9>().Command2, app.screen<Form26>().Command2); }
  // The month, 1 to 12, picks its button through the support helper for either book.
  void PressMonthPL(int month) { testing::MonthlyPLButton(app, book, month).Click(); }
  std::string MonthlyLine(int r) {
    // The same column rule as the annual P&L: column 2 on Form5, column 3 on Form29.
    return Plain() ? app.screen<Form5>().MSFlexGrid1.TextMatrix(r, 2)
                   : app.screen<Form29>().MSFlexGrid1.TextMatrix(r, 3);
  }
  // Command14 leaves the monthly P&L for the monthly balance sheet on either book.
  void ToMonthlySheet() { Click(app.screen<Form5>().Command14, app.screen<Form29>().Command14); }
  void PressMonthSheet(int month) { testing::MonthlySheetButton(app, book, month).Click(); }

  // Month-by-month table.
  void OpenTrend() { Click(app.screen<Form9>().Command3, app.screen<Form26>().Command3); }
  // The quarter must be 1 to 4, since it indexes a four-button array.
  void PressQuarter(int quarter) {
    if (Plain()) {
      Form8& f = app.screen<Form8>();
      // The buttons do not run in quarter order: quarters 1, 2, 3 and 4 are Command1, Command4,
      // Command2 and Command5.
      const std::array<CommandButton*, 4> buttons = {&f.Command1, &f.Command4, &f.Command2,
                                                     &f.Command5};
      // For example, quarter 2 gives index 1, which is Command4.
      buttons[static_cast<std::size_t>(quarter - 1)]->Click();
    } else {
      Form31& f = app.screen<Form31>();
      const std::array<CommandButton*, 4> buttons = {&f.Command1, &f.Command4, &f.Command2,
                                                     &f.Command5};
      buttons[static_cast<std::size_t>(quarter - 1)]->Click();
    }
  }

  // Presses the plain book's button or the taxed one, chosen by the book.
  void Click(CommandButton& plain, CommandButton& taxed) { (Plain() ? plain : taxed).Click(); }

  App& app;
  testing::DataFolder& data;
  Book book;
};

using Input = BadInput<StatementWorld>;

// This is the box shown when the annual sheet is computed first; it asks the user to start from
// the annual profit and loss.
const char* const kOrderOfTheAnnualSheet = "必ず、年次損益計算書から始めてください。";
// This box asks for the amount button to be pressed before a deduction is picked.
const char* const kOrderOfTheDeduction = "まず、「金額」ボタンを押して金額を表示させてください。";
// This box asks for the same month that was chosen on the monthly P&L.
const char* const kOrderOfTheMonthlySheet =
    "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。";
// This box asks for the quarter buttons in order, from January on.
const char* const kOrderOfTheQuarters = "1月より順番に押してください。";

// A statement opened, then `spoil`, then its compute button: one box, every
// screen as it was.
Input Refused(std::string name, std::function<void(StatementWorld&)> open,
              std::function<void(StatementWorld&)> spoil,
              std::function<void(StatementWorld&)> compute, Box box = testing::InputError()) {
  // Open and spoil both run in arrange, so the statement screen has already been shown under good
  // data and only the compute press meets the bad input. No check or changes are given here.
  return {.name = name,
          .arrange =
              [open, spoil](StatementWorld& w) {
                open(w);
                spoil(w);
              },
          .press = std::move(compute),
          .boxes = {std::move(box)}};
}

// Computed without a box: `check` tells what the statement shows.
Input Computed(std::string name, std::function<void(StatementWorld&)> open,
               std::function<void(StatementWorld&)> spoil,
               std::function<void(StatementWorld&)> compute,
               std::function<void(StatementWorld&)> check) {
  // Marks the run as not refused and expects no box, so check alone tells what the press produced.
  return {.name = name,
          .arrange =
              [open, spoil](StatementWorld& w) {
                open(w);
                spoil(w);
              },
          .press = std::move(compute),
          .refused = false,
          .check = std::move(check)};
}

// Builds the cases for one book. The shared cases come first, and the taxed or plain ones are
// appended after them.
std::vector<Input> Inputs(Book book) {
  const auto annual = [](StatementWorld& w) { w.OpenAnnual(); };
  const auto annualPL = [](StatementWorld& w) { w.ComputeAnnualPL(); };
  // Reaches the annual balance sheet the only way the screens allow: open, compute the P&L, then
  // move on.
  const auto annualSheet = [](StatementWorld& w) {
    w.OpenAnnual();
    w.ComputeAnnualPL();
    w.ToAnnualSheet();
  };
  const auto computeSheet = [](StatementWorld& w) { w.ComputeAnnualSheet(); };
  const auto monthly = [](StatementWorld& w) { w.OpenMonthly(); };
  const auto december = [](StatementWorld& w) { w.PressMonthPL(12); };
  const auto trend = [](StatementWorld& w) { w.OpenTrend(); };
  const auto firstQuarter = [](StatementWorld& w) { w.PressQuarter(1); };
  // These spoilers post a row 3 after the constructor's two rows, debiting 810 against 100 with no
  // classes. Only the date and the amount vary.
  const auto line = [](int row, std::string date, std::string amount) {
    return [row, date, amount](StatementWorld& w) { w.Post(row, date, "810", "100", amount); };
  };
  const auto rate = [](std::string text) {
    return [text](StatementWorld& w) { w.Rate(text); };
  };
  // Removes only the rate file and leaves the data folder in place.
  const auto noRate = [](StatementWorld& w) { std::filesystem::remove(w.data.Path("data03zei.txt")); };
  const auto nothing = [](StatementWorld&) {};
  // Rent is line 1; expenses named by the user (810, line 12) in line 12.
  const std::string rent = book == Book::Plain ? "108,000" : "100,000";

  // Unless it names another box, each refusal below expects testing::InputError().
  std::vector<Input> inputs = {
      // The annual profit and loss counts the whole year, dates unread.
      Refused("AnnualAmountLetters", annual, line(3, "501", "千円"), annualPL),
      Refused("AnnualAmountEmpty", annual, line(3, "501", ""), annualPL),
      Refused("AnnualAmountFullWidthDigits", annual, line(3, "501", "５００"), annualPL),
      Refused("AnnualSumBeyond32Bits", annual,
              [](StatementWorld& w) {
                // Each amount fits in 32 bits alone, but together they make 4,000,000,000, which
                // is beyond the signed 32-bit maximum of 2,147,483,647.
                w.Post(3, "501", "810", "100", "2,000,000,000");
                w.Post(4, "502", "810", "100", "2,000,000,000");
              },
              annualPL),
      Refused("DeductionBeforeTheAmounts", annual,
              [](StatementWorld& w) { w.Deductions().setListIndex(0); },
              [](StatementWorld& w) { w.Deductions().Click(); }, testing::Says(kOrderOfTheDeduction)),
      Refused("AnnualSheetBeforeTheProfitAndLoss", annual,
              [](StatementWorld& w) { w.ToAnnualSheet(); }, computeSheet,
              testing::Says(kOrderOfTheAnnualSheet)),
      Refused("AnnualSheetOverAnOpeningBalanceOfLetters", annualSheet,
              [](StatementWorld& w) {
                // Spoils the opening-balance screen's table, not its file, after the annual P&L
                // has been computed. The column comes from the book's parts, so it fits either
                // layout.
                ScreensOf(w.book).openingBalances(w.app).setTextMatrix(
                    1, PartsOf(w.book).openingBalances.left.amount, "千円");
              },
              computeSheet),
      Refused("AnnualSheetOverAnOpeningBalanceBeyond32Bits", annualSheet,
              [](StatementWorld& w) {
                // The single cell holds 3,000,000,000, which already exceeds 2,147,483,647.
                ScreensOf(w.book).openingBalances(w.app).setTextMatrix(
                    1, PartsOf(w.book).openingBalances.left.amount, "3,000,000,000");
              },
              computeSheet),
      // Monthly figures take the lines dated up to the month's end.
      Refused("MonthlyDateLetters", monthly, line(3, "abc", "500"), december),
      Refused("MonthlyDateFullWidthDigits", monthly, line(3, "５０１", "500"), december),
      Refused("MonthlyAmountLetters", monthly, line(3, "501", "千円"), december),
      Refused("MonthlySheetBeforeItsProfitAndLoss", monthly,
              [](StatementWorld& w) {
                // March's P&L is computed, so pressing April's sheet next breaks the rule that the
                // sheet takes the same month.
                w.PressMonthPL(3);
                w.ToMonthlySheet();
              },
              [](StatementWorld& w) { w.PressMonthSheet(4); },
              testing::Says(kOrderOfTheMonthlySheet)),
      Refused("MonthlySheetOverAnOpeningBalanceOfLetters", monthly,
              [](StatementWorld& w) {
                // This follows the same path with matching months, so only the letters in row 2's
                // right-hand amount can cause the refusal.
                w.PressMonthPL(3);
                w.ToMonthlySheet();
                ScreensOf(w.book).openingBalances(w.app).setTextMatrix(
                    2, PartsOf(w.book).openingBalances.right.amount, "千円");
              },
              [](StatementWorld& w) { w.PressMonthSheet(3); }),
      Computed("MonthlyDateZeroCountsInJanuary", monthly, line(3, "0", "700"),
               [](StatementWorld& w) { w.PressMonthPL(1); },
               [](StatementWorld& w) { EXPECT_EQ(w.MonthlyLine(12), "700"); }),
      Computed("MonthlyDateOfMonth13CountsInNoMonth", monthly, line(3, "1301", "700"), december,
               [](StatementWorld& w) { EXPECT_EQ(w.MonthlyLine(12), "0"); }),
      Computed("MonthlyDate40000CountsInNoMonth", monthly, line(3, "40000", "700"), december,
               [](StatementWorld& w) { EXPECT_EQ(w.MonthlyLine(12), "0"); }),
      // The month-by-month table.
      Refused("QuarterOutOfOrder", trend, nothing,
              [](StatementWorld& w) { w.PressQuarter(2); }, testing::Says(kOrderOfTheQuarters)),
      Refused("TrendAmountLetters", trend, line(3, "201", "千円"), firstQuarter),
      Refused("TrendDateLetters", trend, line(3, "abc", "500"), firstQuarter),
      Refused("TrendSumBeyond32Bits", trend,
              [](StatementWorld& w) {
                // Two February rows whose sum, 4,000,000,000, passes the 32-bit maximum within the
                // first quarter.
                w.Post(3, "201", "810", "100", "2,000,000,000");
                w.Post(4, "202", "810", "100", "2,000,000,000");
              },
              firstQuarter),
      // The statements menu over a data folder that is gone: files without
      // lines, the statement prepared from the screens' defaults.
      Computed("MenuOverAMissingDataFolder", nothing,
               [](StatementWorld& w) { w.data.RemoveFolder(); }, annual,
               [](StatementWorld& w) {
                 // With no files to read, the annual P&L still opens.
                 EXPECT_TRUE(StatementScreensOf(w.book).annualPL(w.app).Visible());
               }),
      Refused("MenuOverAnUnreadableAccountFile", nothing,
              [](StatementWorld& w) {
                // A folder standing where the P&L account file belongs makes the read fail, and
                // the expected box names that file.
                testing::PutFolderInPlaceOf(w.data.Path(testing::PLAccountFileName(w.book)));
              },
              annual, testing::ReadRefused(testing::PLAccountFileName(book))),
  };
  // Taxed statements read the rate afresh on every press, each compute
  // button after what it needs has been shown under a good rate; a rate it
  // cannot use says where the rate is set.
  if (book == Book::Taxed) {
    // Each spoiler breaks the rate in one way. Traced from the rent example, amounts are divided
    // by 1 + rate / 100. A rate of -100 makes that divisor 0 and -100.5 makes it negative. A 1
    // followed by 400 zeros is beyond the largest double, about 1.8e308.
    const std::vector<std::pair<const char*, std::function<void(StatementWorld&)>>> rates = {
        {"RateMissing", noRate},        {"RateEmpty", rate("")},
        {"RateLetters", rate("abc")},   {"RateFullWidthDigits", rate("８")},
        {"RatePercent", rate("8%")},    {"RateLeavingNothingToDivideBy", rate("-100")},
        {"RateBelowNothingToDivideBy", rate("-100.5")},
        {"RateBeyondEveryNumber", rate("1" + std::string(400, '0'))},
    };
    // The March sheet is reached under the good rate, so pressing March again then meets only the
    // spoiled rate.
    const auto marchSheet = [](StatementWorld& w) {
      w.OpenMonthly();
      w.PressMonthPL(3);
      w.ToMonthlySheet();
    };
    const auto pressMarchSheet = [](StatementWorld& w) { w.PressMonthSheet(3); };
    // Every rate case expects the rate-not-set box instead of the input error.
    const auto rateNotSet = [](std::string name, auto open, auto spoil, auto compute) {
      return Refused(std::move(name), open, spoil, compute, testing::RateNotSet());
    };
    // Eight rates times five statements make forty cases for the taxed book.
    for (const auto& [name, spoil] : rates) {
      // Copying name into a std::string makes the + below join text; with the bare const char* it
      // would be pointer arithmetic.
      const std::string n = name;
      inputs.push_back(rateNotSet("AnnualPL" + n, annual, spoil, annualPL));
      inputs.push_back(rateNotSet("AnnualSheet" + n, annualSheet, spoil, computeSheet));
      inputs.push_back(rateNotSet("MonthlyPL" + n, monthly, spoil, december));
      inputs.push_back(rateNotSet("MonthlySheet" + n, marchSheet, spoil, pressMarchSheet));
      inputs.push_back(rateNotSet("Trend" + n, trend, spoil, firstQuarter));
    }
    // The annual figures with the rate of the file as it is now.
    inputs.push_back(Computed("AnnualPLRateZero", annual, rate("0"), annualPL,
                              [](StatementWorld& w) { EXPECT_EQ(w.AnnualLine(1), "108,000"); }));
  } else {
    inputs.push_back(Computed("AnnualPLDatesUnread", annual, line(3, "abc", "700"), annualPL,
                              [rent](StatementWorld& w) {
                                EXPECT_EQ(w.AnnualLine(1), rent);
                                EXPECT_EQ(w.AnnualLine(12), "700");
                              }));
  }
  return inputs;
}

class StatementBadInput : public testing::BadInputTest<StatementWorld> {};

// Each instance runs, through TryIt, the case its parameter describes.
TEST_P(StatementBadInput, IsRefusedOrComputedAsTheScreenPromises) { TryIt(); }

// The inputs of both books are gathered by testing::InBooks and named by testing::RunName.
INSTANTIATE_TEST_SUITE_P(EveryInput, StatementBadInput,
                         ::testing::ValuesIn(testing::InBooks(&Inputs)),
                         testing::RunName<StatementWorld>);

}  // namespace bad_input_statements_test
}  // namespace
}  // namespace ledgerdesk
