/*
 * Tests for the plain-book journal screen: registering a line with "ＯＫ" (Command1), recalling an
 * entry by the number in Text7 with Command2, and leaving by the navigation buttons. Each test
 * first calls Open with the number file's text and any stored rows. It then types into the fields
 * or clicks buttons and checks the grid, the journal file data03c.txt in CP932, the number file
 * data03no.txt, the labels and the message boxes. A recall stays pending until "ＯＫ" stores it back
 * or the screen is left, and leaving gives it up.
 */
#include "journal/form2.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "journal/journal_test_support.h"
#include "ledger/form3.h"
#include "platform/code_page.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "shell/close_box.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form37.h"

namespace ledgerdesk {
namespace {
namespace form2_test {

using testing::BookSnapshot;
using testing::JournalRows;
using testing::JournalText;
using testing::Leaving;
using testing::RowCells;
using Cells = std::vector<std::string>;

// Only used to check that a failed save reports some text other than this generic error box.
constexpr std::string_view kErrorBox = "エラーが発生しました。入力を間違えている可能性があります";

// Builds a stored journal line from cells, with a TAB between cells and none after the last: {"1",
// "x"} gives "1\tx", and an empty vector gives "".
std::string JoinedByTab(const Cells& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i > 0 ? "\t" : "") + cells[i];
  return line;
}

// The plain book opened as start-up and the menu leave it: the number in both
// labels, the stored journal loaded into the grid.
class PlainJournalTest : public testing::JournalTest {
 protected:
  PlainJournalTest() : JournalTest(Book::Plain) {}

  // Nothing at all changed since `before`: grid, files, labels, no message.
  void ExpectUnchanged(const BookSnapshot& before, const std::string& number) {
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(form.Label12.Caption(), number);
    EXPECT_EQ(form.Label13.Caption(), number);
  }

  // The screen under test, taken once per fixture from the app; every test's clicks and label
  // checks go through it.
  form2& form = app.screen<form2>();
};

TEST_F(PlainJournalTest, RegisteringEntryOneRewritesLineOneAndTheNumber) {
  Open("1");
  Type("0110", "100", "700", "1500");
  // A recall number typed but never recalled: "ＯＫ" still registers under the label's number 1 and
  // then clears this field.
  form.Text7.setText("4");
  form.Command1_Click();

  // The leading zero of "0110" is dropped, 100 and 700 get their chart names, and 1500 is stored
  // with a thousands separator.
  const Cells row1 = {"1", "110", "100", "現金", "700", "賃貸料", "1,500", ""};
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 1), row1);
  // The whole file is the plain journal with only row 1 filled, converted to CP932 before
  // comparison.
  EXPECT_EQ(data.Bytes("data03c.txt"), Utf8ToCp932(JournalText(PlainJournal(), {{1, row1}})));
  const std::string firstLines =
      "1\t110\t100\t\x8c\xbb\x8b\xe0\t700\t\x92\xc0\x91\xdd\x97\xbf\t1,500\t\r\n"
      "\t\t\t\t\t\t\t\r\n";
  EXPECT_EQ(data.Bytes("data03c.txt").substr(0, firstLines.size()), firstLines);
  EXPECT_EQ(data.Bytes("data03c.txt").size(), 53991u + firstLines.size() - 18u);
  EXPECT_EQ(data.Bytes("data03no.txt"), "2\r\n");
  EXPECT_EQ(form.Label12.Caption(), "2");
  EXPECT_EQ(form.Label13.Caption(), "2");
  EXPECT_EQ(Inputs(), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(form.Text7.Text(), "");
  // After registering, the grid's cursor goes back to row 1, column 0.
  EXPECT_EQ(form.MSFlexGrid1.Row(), 1);
  EXPECT_EQ(form.MSFlexGrid1.Col(), 0);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(PlainJournalTest, ACodeBeyondSixteenBitsPassesValidationButWritesNothing) {
  Open("1");
  const BookSnapshot before = Snapshot();
  Type("110", "40000", "700", "1500");
  form.Command1_Click();
  // An empty Label10 shows the field checks passed; the refusal comes later, as the single message
  // box.
  EXPECT_EQ(form.Label10.Caption(), "");
  ASSERT_EQ(desktop.Messages().size(), 1u);
  ExpectUnchanged(before, "1");
  EXPECT_EQ(Inputs(), (Cells{"110", "40000", "700", "1500", ""}));
}

TEST_F(PlainJournalTest, TypedFieldsAreStoredInTheirConvertedForm) {
  // typed date, debit, credit, amount, description -> the row's cells
  const std::vector<std::pair<Cells, Cells>> table = {
      // Leading zeros go; a whole code written with a fraction is named.
      {{"0110", "0100", "700.0", "1500", ""}, {"1", "110", "100", "現金", "700", "賃貸料", "1,500", ""}},
      // A fractional code is stored rounded and named nothing; halves to even.
      {{"110", "100.4", "699.5", "2.5", "x"}, {"1", "110", "100", "", "700", "", "2", "x"}},
      {{"110.5", "110", "700", "3.5", ""}, {"1", "110", "110", "普通預金", "700", "賃貸料", "4", ""}},
      // Amounts of any sign; separators accepted.
      {{"110", "100", "700", "-1500", ""}, {"1", "110", "100", "現金", "700", "賃貸料", "-1,500", ""}},
      {{"110", "100", "700", "1,234,567", ""}, {"1", "110", "100", "現金", "700", "賃貸料", "1,234,567", ""}},
      {{"110", "100", "700", "0", ""}, {"1", "110", "100", "現金", "700", "賃貸料", "0", ""}},
      // Codes the chart does not name; any date; the same code on both sides.
      {{"1345", "340", "105", "1", ""}, {"1", "1345", "340", "", "105", "", "1", ""}},
      {{"0", "100", "100", "1", ""}, {"1", "0", "100", "現金", "100", "現金", "1", ""}},
      // A description's TAB cannot reach the file.
      {{"110", "100", "700", "1", "A\tB"}, {"1", "110", "100", "現金", "700", "賃貸料", "1", "A B"}},
  };
  // Each case reopens the book at number 1, so every case writes row 1 afresh.
  for (const auto& [typed, expected] : table) {
    Open("1");
    Type(typed[0], typed[1], typed[2], typed[3], typed[4]);
    form.Command1_Click();
    EXPECT_EQ(RowCells(form.MSFlexGrid1, 1), expected) << typed[1] << " " << typed[3];
    const std::vector<std::string> stored = testing::StoredLines(data, PlainJournal());
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
    // The file holds the converted cells, not the typed text: "0100" is stored as "100" and "A\tB"
    // as "A B".
    EXPECT_EQ(stored[0], JoinedByTab(expected));
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(PlainJournalTest, UserNamedAccountsAreNamedAsTheTablesStandAtRegistration) {
  // The balance and profit-and-loss tables are edited before Open, so the registrations see these
  // names.
  Grid& balances = app.screen<Form6>().MSFlexGrid1;
  Grid& pl = app.screen<Form7>().MSFlexGrid1;
  balances.setTextMatrix(19, 1, "駐車場設備");
  balances.setTextMatrix(4, 4, "預り金");
  pl.setTextMatrix(3, 1, "駐車場収入");
  Open("1");
  Type("110", "280", "430", "1");
  form.Command1_Click();
  Type("111", "330", "720", "1");
  form.Command1_Click();
  Type("112", "810", "330", "1");
  form.Command1_Click();
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 1).at(3), "駐車場設備");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 1).at(5), "預り金");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 2).at(3), "事業主貸");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 2).at(5), "駐車場収入");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 3).at(3), "");  // 810 not named yet
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 3).at(5), "事業主貸");

  // A rename later changes only later lines.
  balances.setTextMatrix(19, 1, "機械装置");
  // Registered after the rename as row 4; row 1 keeps the old name, because names are copied into
  // a row when it is registered.
  Type("113", "280", "100", "1");
  form.Command1_Click();
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 1).at(3), "駐車場設備");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 4).at(3), "機械装置");
}

// Runs each test once for every way of leaving listed in the instantiation below.
class LeavingWithARecallPending : public PlainJournalTest,
                                  public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingWithARecallPending, AbandonsItSoTheNextLineIsNew) {
  Open("8", SevenEntries());
  EnterFromTheMenu();
  ASSERT_TRUE(form.Visible());
  form.Text7.setText("3");
  form.Command2_Click();
  ASSERT_EQ(form.Label12.Caption(), "3");

  GetParam().leave(app);
  ASSERT_FALSE(form.Visible());
  // Leaving gives up the recall, so Label12 shows the next new number 8 again instead of 3.
  EXPECT_EQ(form.Label12.Caption(), "8");

  // Back through the menu, a new line goes to entry 8; entry 3 stays.
  EnterFromTheMenu();
  const BookSnapshot before = Snapshot();
  Type("120", "100", "700", "1", "新しい行");
  form.Command1_Click();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{8});
  const std::vector<std::string> stored = testing::StoredLines(data, PlainJournal());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  // Entry 3 is still stored exactly as the grid shows it, description included.
  EXPECT_EQ(stored[2], JoinedByTab(RowCells(form.MSFlexGrid1, 3)));
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 3).at(7), "家賃3");
  EXPECT_EQ(form.Label12.Caption(), "9");
}

TEST_P(LeavingWithARecallPending, TakesTheRecalledLineAlongSoOkCannotPostItAgain) {
  Open("8", SevenEntries());
  EnterFromTheMenu();
  Recall("3");
  ASSERT_EQ(Inputs(), (Cells{"103", "100", "700", "3,000", "家賃3"}));

  GetParam().leave(app);
  ASSERT_FALSE(form.Visible());
  EnterFromTheMenu();
  ASSERT_TRUE(form.Visible());
  // The recalled line's fields are cleared when the screen is left, so nothing of entry 3 comes
  // back.
  EXPECT_EQ(Inputs(), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(form.Text7.Text(), "");

  // "ＯＫ" at once finds nothing to register: no second entry 3 as entry 8.
  const BookSnapshot before = Snapshot();
  form.Command1_Click();
  ExpectUnchanged(before, "8");
  // With every field empty, "ＯＫ" stops at the date check, shown in Label10 and not in a box.
  EXPECT_EQ(form.Label10.Caption(), "日付エラーです");
  EXPECT_TRUE(desktop.Messages().empty());
}

// Without a recall, leaving by the menu (Command6) and coming back keeps both the typed fields and
// the recall number.
TEST_F(PlainJournalTest, LeavingWithNoRecallKeepsWhatWasTyped) {
  Open("8", SevenEntries());
  form.Show();
  Type("120", "100", "700", "1", "途中");
  form.Text7.setText("3");
  form.Command6.Click();
  form.Show();
  EXPECT_EQ(Inputs(), (Cells{"120", "100", "700", "1", "途中"}));
  EXPECT_EQ(form.Text7.Text(), "3");
}

// Five exits: menu (Command6), ledger (Command5), both paid-support buttons (Command7, Command8)
// and the window's close box; each case's test name is its Leaving name.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWithARecallPending,
    ::testing::Values(Leaving{"Menu", [](App& a) { a.screen<form2>().Command6.Click(); }},
                      Leaving{"Ledger", [](App& a) { a.screen<form2>().Command5.Click(); }},
                      Leaving{"PaidSupport", [](App& a) { a.screen<form2>().Command7.Click(); }},
                      Leaving{"PaidSupportBelow", [](App& a) { a.screen<form2>().Command8.Click(); }},
                      Leaving{"CloseBox", [](App& a) { CloseBoxPressed(a, a.screen<form2>()); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlainJournalTest, RecallTakesTheStoredCodesNotTheNames) {
  // 290 was named like a fixed account, 300 and 310 share a name, 320 had no
  // name when its line was registered, and 440 was renamed since.
  Grid& balances = app.screen<Form6>().MSFlexGrid1;
  // Row 20 is given the same name as account 100, and rows 21 and 22 share one name, so a recall
  // going by names would pick the wrong code.
  balances.setTextMatrix(20, 1, "現金");
  balances.setTextMatrix(21, 1, "同名");
  balances.setTextMatrix(22, 1, "同名");
  balances.setTextMatrix(5, 4, "新しい名");
  Open("5", {{1, {"1", "101", "290", "現金", "310", "同名", "1", ""}},
             {2, {"2", "102", "320", "", "440", "古い名", "2", ""}},
             {3, {"3", "103", "340", "", "105", "", "3", ""}}});
  struct Case {
    const char* number;
    const char* debit;
    const char* credit;
  } cases[] = {{"1", "290", "310"}, {"2", "320", "440"}, {"3", "340", "105"}};
  for (const auto& c : cases) {
    form.Text7.setText(c.number);
    form.Command2_Click();
    EXPECT_EQ(form.Text2.Text(), c.debit) << c.number;
    EXPECT_EQ(form.Text3.Text(), c.credit) << c.number;
  }
  // Stored again unedited, the line keeps its codes.
  form.Command1_Click();
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 3), (Cells{"3", "103", "340", "", "105", "", "3", ""}));
}

TEST_F(PlainJournalTest, ARecallThatNamesNoEntryChangesNothingAndSaysNothing) {
  Open("8", SevenEntries());
  // Preset so the test can show that a refused recall leaves even an existing validation message
  // alone.
  form.Label10.setCaption("金額エラーです");
  Type("1", "2", "3", "4", "5");
  const BookSnapshot before = Snapshot();
  // Each of these is refused: empty, non-numeric, zero, negative, 6000, 5999, a value beyond int's
  // range, and 8, the next number, which is not an entry yet.
  for (const char* number : {"", "abc", "0", "-1", "6000", "8", "5999", "2147483648"}) {
    form.Text7.setText(number);
    form.Command2_Click();
    ExpectUnchanged(before, "8");
    EXPECT_EQ(Inputs(), (Cells{"1", "2", "3", "4", "5"})) << number;
  }
  EXPECT_EQ(form.Label10.Caption(), "金額エラーです");
  EXPECT_TRUE(desktop.Messages().empty());

  // So the next "ＯＫ" registers a new line, as nothing was recalled.
  form.Command1_Click();
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{8});
}

// The number file may hold the number in another written form; after a
// correction the two labels must still agree, or no new line could follow.
TEST_F(PlainJournalTest, ACorrectionUnderANumberWithABlankLetsTheNextLineRegister) {
  // The number file holds 8 with a leading blank.
  Open(" 8", SevenEntries());
  form.Text7.setText("3");
  form.Command2_Click();
  form.Text5.setText("訂正");
  form.Command1_Click();
  EXPECT_EQ(form.Label12.Caption(), "8");
  EXPECT_EQ(form.Label13.Caption(), "8");
  // Storing the correction rewrites the number file in plain form, "8\r\n".
  EXPECT_EQ(data.Bytes("data03no.txt"), "8\r\n");

  const BookSnapshot before = Snapshot();
  Type("120", "100", "700", "1");
  form.Command1_Click();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{8});
  EXPECT_EQ(form.Label12.Caption(), "9");
  EXPECT_EQ(data.Bytes("data03no.txt"), "9\r\n");
}

TEST_F(PlainJournalTest, TheLedgerButtonShowsTheLedgerAndSavesTheJournal) {
  Open("8", SevenEntries());
  form.Show();
  // The journal file is emptied first, so the rewrite by the ledger button can be seen.
  data.Write("data03c.txt", "");  // so the save shows
  form.Command5_Click();
  EXPECT_TRUE(app.screen<Form3>().Visible());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(data.Read("data03c.txt"), JournalText(PlainJournal(), SevenEntries()));
  EXPECT_EQ(form.MSFlexGrid1.Row(), 1);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(PlainJournalTest, AFailedSaveBehindTheLedgerButtonIsReportedAndTheLedgerStillShown) {
  Open("8", SevenEntries());
  form.Show();
  // Without the data folder the save cannot succeed; the ledger must still be shown and the
  // failure reported under the product title.
  data.RemoveFolder();
  form.Command5_Click();
  EXPECT_TRUE(app.screen<Form3>().Visible());
  EXPECT_FALSE(form.Visible());
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text, kErrorBox);
  EXPECT_FALSE(desktop.Messages()[0].text.empty());
  EXPECT_EQ(desktop.Messages()[0].title, std::string(kProductTitle));
}

TEST_F(PlainJournalTest, NavigationButtons) {
  Open("1");
  form.Show();
  form.Command3_Click();  // help opens on top
  EXPECT_TRUE(app.screen<Form16>().Visible());
  EXPECT_TRUE(form.Visible());

  form.Command6_Click();
  EXPECT_TRUE(app.screen<Form13>().Visible());
  EXPECT_FALSE(form.Visible());

  // Both paid-support buttons lead to the same support screen.
  for (CommandButton* support : {&form.Command7, &form.Command8}) {
    form.Show();
    // Hidden before each click, so that each button's own showing of it is what gets checked.
    app.screen<Form37>().Hide();
    support->Click();
    EXPECT_TRUE(app.screen<Form37>().Visible());
    EXPECT_FALSE(form.Visible());
  }
  // Navigation leaves the journal either unwritten or holding only the empty plain journal.
  EXPECT_FALSE(data.Exists("data03c.txt") && data.Read("data03c.txt") != JournalText(PlainJournal()));
}

}  // namespace form2_test
}  // namespace
}  // namespace ledgerdesk
