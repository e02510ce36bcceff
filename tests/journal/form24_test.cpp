#include "journal/form24.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_test_support.h"
#include "support/widget_queries.h"
#include "ledger/form25.h"
#include "platform/code_page.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "shell/close_box.h"
#include "shell/form19.h"
#include "shell/form48.h"

namespace ledgerdesk {
namespace {
namespace form24_test {

using testing::BookSnapshot;
using testing::JournalRows;
using testing::JournalText;
using testing::Leaving;
using testing::RowCells;
using Cells = std::vector<std::string>;

constexpr std::string_view kRegistrationError = "エラーが発生しました。入力をやり直してください。";
constexpr std::string_view kInputError = "エラーが発生しました。入力を間違えている可能性があります";
constexpr std::string_view kUseCorrectionOk =
    "登録ＯＫではなく、修正ＯＫを押してください。このウィンドウを閉じたあと、再度エラーメッセージが表示されます。";

// The taxed book opened as start-up and the menu leave it.
class TaxedJournalTest : public testing::JournalTest {
 protected:
  TaxedJournalTest() : JournalTest(Book::Taxed) {}

  Grid& balances = app.screen<Form20>().MSFlexGrid1;
  Grid& pl = app.screen<Form21>().MSFlexGrid1;
  Form24& form = app.screen<Form24>();
};

TEST_F(TaxedJournalTest, RegisteringEntryOneStoresTheClassesAndAdvancesTheNumber) {
  Open("1");
  balances.setTextMatrix(1, 2, "不課税");
  pl.setTextMatrix(3, 2, "課税");
  pl.setTextMatrix(3, 1, "駐車場収入");
  Type("0110", "100", "720", "1500", "三月分");
  form.Text8.setText("2");
  form.Command2_Click();

  const Cells row1 = {"1", "110", "100", "現金", "不課税", "720", "駐車場収入", "課税", "1,500", "三月分"};
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 1), row1);
  EXPECT_EQ(data.Bytes("data03c2.txt"), Utf8ToCp932(JournalText(TaxedJournal(), {{1, row1}})));
  EXPECT_EQ(data.Bytes("data03no2.txt"), "2\r\n");
  EXPECT_EQ(form.Label15.Caption(), "2");
  EXPECT_EQ(form.List1.Text(), "不課税");
  EXPECT_EQ(form.List2.Text(), "課税");
  EXPECT_EQ(Inputs(), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(form.Text8.Text(), "");
  EXPECT_EQ(form.Label14.Caption(), "***");
}

TEST_F(TaxedJournalTest, EachSidesClassComesFromItsAccountOrFromTheUsersChoice) {
  balances.setTextMatrix(8, 6, "非課税");   // 470
  balances.setTextMatrix(2, 2, "");         // 110 registered without a class
  pl.setTextMatrix(3, 2, "免税");           // 720
  pl.setTextMatrix(12, 2, "課税");          // 810
  struct Case {
    const char* debit;
    const char* credit;
    const char* list1;  // the user's selection before "OK"
    const char* list2;
    const char* debitClass;
    const char* creditClass;
  } cases[] = {
      {"720", "100", "非課税", "", "非課税", "不課税"},  // 720 debit: the user's choice
      {"200", "720", "", "課税", "", "免税"},            // 200 debit with nothing chosen
      {"230", "200", "課税", "", "課税", "課税"},        // 200 credit: the table's class
      {"810", "470", "免税", "", "課税", "非課税"},
      {"280", "430", "課税", "課税", "不課税", "不課税"},  // the tax accounts' preset classes
      {"110", "110", "課税", "課税", "", ""},            // the table's empty class wins
      {"730", "999", "免税", "非課税", "免税", "非課税"},  // no chart entry: the lists count
      {"100.4", "700", "免税", "", "免税", "課税"},      // a fractional code matches nothing
  };
  Open("1");
  int row = 0;
  for (const auto& c : cases) {
    ++row;
    testing::Select(form.List1, c.list1);
    testing::Select(form.List2, c.list2);
    Type("110", c.debit, c.credit, "1000");
    form.Command2_Click();
    ASSERT_TRUE(desktop.Messages().empty()) << c.debit;
    const Cells cells = RowCells(form.MSFlexGrid1, row);
    EXPECT_EQ(cells[4], c.debitClass) << c.debit << "/" << c.credit;
    EXPECT_EQ(cells[7], c.creditClass) << c.debit << "/" << c.credit;
    // The lists show the classes used.
    EXPECT_EQ(form.List1.Text(), c.debitClass);
    EXPECT_EQ(form.List2.Text(), c.creditClass);
  }
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 5).at(3), "仮払消費税");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 5).at(6), "仮受消費税");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 7).at(3), "");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 8).at(2), "100");
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 8).at(3), "");
}

class LeavingWithACorrectionPending : public TaxedJournalTest,
                                      public ::testing::WithParamInterface<Leaving> {};

// The correction stays pending, so "OK" back on the screen is refused and
// the recalled line never becomes a second entry.
TEST_P(LeavingWithACorrectionPending, OkBackOnTheScreenPostsNoSecondEntry) {
  Open("8", SevenEntries());
  EnterFromTheMenu();
  Recall("3");
  ASSERT_EQ(form.Label14.Caption(), "修正仕訳");

  GetParam().leave(app);
  ASSERT_FALSE(form.Visible());
  EnterFromTheMenu();
  ASSERT_TRUE(form.Visible());

  const BookSnapshot before = Snapshot();
  form.Command2_Click();
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.Messages()[0].text, kUseCorrectionOk);
  EXPECT_EQ(desktop.Messages()[1].text, kRegistrationError);
  EXPECT_EQ(Inputs(), (Cells{"", "", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWithACorrectionPending,
    ::testing::Values(Leaving{"Menu", [](App& a) { a.screen<Form24>().Command3.Click(); }},
                      Leaving{"Ledger", [](App& a) { a.screen<Form24>().Command1.Click(); }},
                      Leaving{"CloseBox", [](App& a) { CloseBoxPressed(a, a.screen<Form24>()); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TaxedJournalTest, TheCorrectionStoresTheClassesTheListsShowAndCodesAndAmountConverted) {
  Open("8", SevenEntries());
  Recall("2");
  form.List2.setListIndex(-1);
  testing::Select(form.List1, "免税");
  Type("0115", "0100", "700", "1000", "x");
  form.Command6_Click();
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 2),
            (Cells{"2", "115", "100", "現金", "免税", "700", "賃貸料", "", "1,000", "x"}));
}

// The recall shows the stored classes, none where a class cell is empty, so
// a correction of the description alone keeps the line's classes.
TEST_F(TaxedJournalTest, ARecalledLineWithoutClassesIsStoredAgainWithout) {
  JournalRows rows = SevenEntries();
  rows[6][4] = "";
  rows[6][7] = "";
  Open("8", rows);
  testing::Select(form.List1, "課税");
  testing::Select(form.List2, "免税");
  Recall("6");
  EXPECT_EQ(form.List1.ListIndex(), -1);
  EXPECT_EQ(form.List2.ListIndex(), -1);

  const BookSnapshot before = Snapshot();
  form.Text6.setText("修繕6（訂正）");
  form.Command6_Click();
  Cells expected = rows[6];
  expected[9] = "修繕6（訂正）";
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 6), expected);
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{6});

  // Recalling a line with classes selects them again.
  Recall("5");
  EXPECT_EQ(form.List1.Text(), "課税");
  EXPECT_EQ(form.List2.Text(), "不課税");
}

TEST_F(TaxedJournalTest, OkWhileARecallIsPendingIsRefusedAndWritesNothing) {
  Open("8", SevenEntries());
  Recall("4");
  Type("120", "100", "700", "1");
  const BookSnapshot before = Snapshot();
  bool dateFocused = false;
  form.Text1.SubscribeFocus([&] { dateFocused = true; });
  form.Command2_Click();
  ASSERT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.Messages()[0].text, kUseCorrectionOk);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  EXPECT_EQ(desktop.Messages()[1].text, kRegistrationError);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Inputs(), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(form.Text8.Text(), "");
  EXPECT_EQ(form.Label15.Caption(), "");
  EXPECT_EQ(form.Label14.Caption(), "");
  EXPECT_TRUE(dateFocused);

  // No recall is pending any more, so "修正OK" refuses and writes nothing...
  form.Command6_Click();
  ASSERT_EQ(desktop.Messages().size(), 3u);
  EXPECT_EQ(desktop.Messages()[2].text, kInputError);
  EXPECT_EQ(Snapshot(), before);

  // ...and, with no number to register under, neither does "OK", as the
  // notice announced...
  for (int attempt = 0; attempt < 2; ++attempt) {
    Type("120", "100", "700", "1");
    form.Command2_Click();
    EXPECT_EQ(desktop.Messages().back().text, kRegistrationError);
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_EQ(desktop.Messages().size(), 5u);

  // ...until a line is recalled and stored: the next new number is back and
  // "OK" registers under it.
  Recall("2");
  form.Command6_Click();
  EXPECT_EQ(form.Label15.Caption(), "8");
  const BookSnapshot corrected = Snapshot();
  Type("120", "100", "700", "1");
  form.Command2_Click();
  EXPECT_EQ(desktop.Messages().size(), 5u);
  EXPECT_EQ(Snapshot().ChangedRowsSince(corrected), std::vector<int>{8});
  EXPECT_EQ(form.Label15.Caption(), "9");
}

// The engine gives the recall up as it refuses, but the screen shows it
// given up only once the notice is closed: the notice is read over the
// recalled number and the marker, the error box over neither.
TEST_F(TaxedJournalTest, TheRefusedRecallShowsGivenUpOnlyAfterTheNotice) {
  Open("8", SevenEntries());
  Recall("4");
  Type("120", "100", "700", "1");
  std::vector<std::string> shownAtEachBox;
  desktop.OnMessageBox([&](const auto&) {
    shownAtEachBox.push_back(form.Label15.Caption() + "|" + form.Label14.Caption() + "|" +
                             form.Text1.Text());
  });
  form.Command2_Click();
  EXPECT_EQ(shownAtEachBox, (std::vector<std::string>{"4|修正仕訳|120", "||"}));
}

// The number file is only a copy of the next number: whatever it holds when a
// correction is stored, the next registration goes to the number the book had
// before the recall, never over an entry. A copy gone missing or blank is
// reported; the next registration writes it again.
TEST_F(TaxedJournalTest, AfterACorrectionRegistrationGoesOnAtTheNumberBeforeTheRecall) {
  struct Case {
    const char* what;
    std::optional<std::string> numberFile;  // none: missing
    bool reported;
  } cases[] = {{"missing", std::nullopt, true},
               {"empty", "", true},
               {"blank", "  \r\n", true},
               {"another number", "3\r\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open("8", SevenEntries());
    const std::size_t seen = desktop.Messages().size();
    Recall("4");
    if (c.numberFile) {
      data.WriteBytes("data03no2.txt", *c.numberFile);
    } else {
      std::filesystem::remove(data.Path("data03no2.txt"));
    }
    const BookSnapshot before = Snapshot();
    form.Text6.setText("訂正");
    form.Command6_Click();
    EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{4});
    const std::vector<std::string> stored = testing::StoredLines(data, TaxedJournal());
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
    EXPECT_EQ(stored[3].substr(0, 6), "4\t104\t");
    EXPECT_EQ(form.Label15.Caption(), "8");
    EXPECT_EQ(form.Label14.Caption(), "***");
    if (c.reported) {
      ASSERT_EQ(desktop.Messages().size(), seen + 1);
      EXPECT_NE(desktop.Messages().back().text.find("data03no2.txt"), std::string::npos);
      EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    } else {
      EXPECT_EQ(desktop.Messages().size(), seen);
    }

    const BookSnapshot corrected = Snapshot();
    Type("120", "100", "700", "1");
    form.Command2_Click();
    EXPECT_EQ(Snapshot().ChangedRowsSince(corrected), std::vector<int>{8});
    EXPECT_EQ(RowCells(form.MSFlexGrid1, 1).at(0), "1");
    EXPECT_EQ(data.Bytes("data03no2.txt"), "9\r\n");
    EXPECT_EQ(form.Label15.Caption(), "9");
  }
}

// Whether a correction is pending is the screen's own state, set by a
// recall that succeeded; the marker only shows it.
TEST_F(TaxedJournalTest, TheMarkersTextAloneIsNoPendingCorrection) {
  Open("8", SevenEntries());
  form.Label14.setCaption(std::string(Form24::kCorrectionPending));
  Type("120", "100", "700", "1");
  form.Command2_Click();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(RowCells(form.MSFlexGrid1, 8).at(1), "120");
  EXPECT_EQ(form.Label15.Caption(), "9");
}

TEST_F(TaxedJournalTest, WithARecallPendingAFailedValidationKeepsEverything) {
  Open("8", SevenEntries());
  Recall("4");
  form.Text1.setText("");
  form.Command2_Click();
  EXPECT_EQ(form.Label4.Caption(), "日付を入れましょう");
  EXPECT_EQ(form.Label14.Caption(), "修正仕訳");
  EXPECT_EQ(form.Label15.Caption(), "4");
  EXPECT_EQ(form.Text2.Text(), "810");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(TaxedJournalTest, CorrectionOkWithoutASuccessfulRecallWritesNothing) {
  Open("8", SevenEntries());
  const BookSnapshot before = Snapshot();
  Type("120", "100", "700", "1");
  form.Command6_Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].text, kInputError);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(form.Label15.Caption(), "8");
  EXPECT_EQ(Inputs(), (Cells{"120", "100", "700", "1", ""}));

  // Nor after a correction already stored it.
  Recall("2");
  form.Command6_Click();
  const BookSnapshot stored = Snapshot();
  Type("120", "100", "700", "1");
  form.Command6_Click();
  EXPECT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(Snapshot(), stored);
}

TEST_F(TaxedJournalTest, AFailedCorrectionKeepsItPending) {
  Open("8", SevenEntries());
  Recall("5");
  const BookSnapshot before = Snapshot();
  struct Case {
    Cells typed;
  } cases[] = {{{"", "810", "110", "1"}},       {{"110", "40000", "110", "1"}},
               {{"110", "810", "abc", "1"}},    {{"110", "810", "110", "abc"}},
               {{"110", "810", "110", ""}},     {{"110", "810", "110", "2147483648"}}};
  for (const auto& c : cases) {
    Type(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
    form.Command6_Click();
    EXPECT_EQ(Snapshot(), before) << c.typed[3];
    EXPECT_EQ(form.Label14.Caption(), "修正仕訳");
    EXPECT_EQ(form.Label15.Caption(), "5");
    EXPECT_EQ(Inputs()[3], c.typed[3]);
  }
  EXPECT_EQ(desktop.Messages().size(), std::size(cases));

  // A journal that cannot be written: the row is as it was, still pending.
  std::filesystem::remove(data.Path("data03c2.txt"));
  std::filesystem::create_directory(data.Path("data03c2.txt"));
  const BookSnapshot blocked = Snapshot();
  Type("110", "810", "110", "9");
  form.Command6_Click();
  EXPECT_EQ(Snapshot(), blocked);
  EXPECT_EQ(form.Label14.Caption(), "修正仕訳");

  // "OK" now refuses rather than writing at the recalled number.
  Type("110", "810", "110", "9");
  form.Command2_Click();
  EXPECT_EQ(Snapshot(), blocked);

  std::filesystem::remove(data.Path("data03c2.txt"));
  Recall("5");
  Type("110", "810", "110", "9");
  form.Command6_Click();
  const std::vector<std::string> stored = testing::StoredLines(data, TaxedJournal());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_EQ(stored[4], "5\t110\t810\t\t課税\t110\t普通預金\t不課税\t9\t");
  EXPECT_EQ(form.Label15.Caption(), "8");
}

TEST_F(TaxedJournalTest, ARecallThatNamesNoEntryIsRefusedBeforeAnythingChanges) {
  Open("8", SevenEntries());
  Type("1", "2", "3", "4", "5");
  const BookSnapshot before = Snapshot();
  std::size_t messages = 0;
  for (const char* number : {"", "abc", "0", "-1", "6000", "8", "5999"}) {
    Recall(number);
    ASSERT_EQ(desktop.Messages().size(), ++messages) << number;
    EXPECT_EQ(desktop.Messages().back().text, kInputError);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(form.Label14.Caption(), "***");
    EXPECT_EQ(form.Label15.Caption(), "8");
    EXPECT_EQ(Inputs(), (Cells{"1", "2", "3", "4", "5"}));
  }
  // So "OK" still registers the new line.
  form.Command2_Click();
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{8});
}

TEST_F(TaxedJournalTest, RecallRoundsHalvesToEvenAndASecondRecallReplacesThePending) {
  Open("20", SevenEntries());
  Recall("2.5");
  EXPECT_EQ(form.Label15.Caption(), "2");
  Recall("3.5");
  EXPECT_EQ(form.Label15.Caption(), "4");
  // A failed recall keeps the pending one.
  Recall("12");
  EXPECT_EQ(form.Label15.Caption(), "4");
  EXPECT_EQ(form.Label14.Caption(), "修正仕訳");
  const BookSnapshot before = Snapshot();
  form.Text3.setText("1");
  form.Command6_Click();
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{4});
  EXPECT_EQ(form.Label15.Caption(), "20");
}

TEST_F(TaxedJournalTest, NavigationButtonsSaveNothing) {
  Open("1");
  const BookSnapshot before = Snapshot();
  form.Show();
  form.Command5_Click();  // help on top
  EXPECT_TRUE(app.screen<Form48>().Visible());
  EXPECT_TRUE(form.Visible());

  form.Command1_Click();
  EXPECT_TRUE(app.screen<Form25>().Visible());
  EXPECT_FALSE(form.Visible());

  form.Show();
  form.Command3_Click();
  EXPECT_TRUE(app.screen<Form19>().Visible());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace form24_test
}  // namespace
}  // namespace ledgerdesk
