// The rules the two journal screens (plain form2, taxed Form24) share: each
// test runs on both books.

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_test_support.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "support/file_faults.h"

namespace ledgerdesk {
namespace {
namespace journal_screens_test {

using testing::BookSnapshot;
using testing::BothJournalsTest;
using testing::RowCells;
using Cells = std::vector<std::string>;

// Joins with a tab between cells and none at the end, so empty cells leave adjacent tabs: {"1",
// "", "x"} gives "1\t\tx". Stored lines are compared in this form.
std::string JoinedByTab(const Cells& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i > 0 ? "\t" : "") + cells[i];
  return line;
}

// A file that cannot be replaced: a folder stands in its place.
void Block(const testing::DataFolder& data, const std::string& name) {
  // A folder of the same name takes the file's place; BookSnapshot then records the file as
  // "<folder>".
  std::filesystem::remove(data.Path(name));
  std::filesystem::create_directory(data.Path(name));
}
void Unblock(const testing::DataFolder& data, const std::string& name) {
  // Removes the (empty) folder, leaving no file, so the next save has to create it.
  std::filesystem::remove(data.Path(name));
}

class JournalScreens : public BothJournalsTest {
 protected:
  // Program paths are reduced to their file names, the names the data folder uses.
  std::string JournalFile() const { return testing::FileName(files().journal); }
  std::string NumberFile() const { return testing::FileName(files().voucherNo); }
  Cells Row(int row) const { return RowCells(screen.grid, row); }
};

INSTANTIATE_TEST_SUITE_P(Books, JournalScreens, testing::kBothBooks,
                         testing::BookName);

// Each case fails one field; where several fail, the earliest in the order date, debit, credit,
// amount is named. With every field empty the date message shows. Full-width digits, 2147483648
// (one past the int maximum), "1e2" and "1,500円" are each refused.
TEST_P(JournalScreens, ValidationStopsAtTheFirstFieldThatFailsAndWritesNothing) {
  Open("1");
  // Only the date message differs between the two books.
  const char* dateError = taxed() ? "日付を入れましょう" : "日付エラーです";
  struct Case {
    Cells typed;  // date, debit, credit, amount
    const char* message;
  } cases[] = {
      {{"", "100", "700", "1500"}, dateError},
      {{"", "", "", ""}, dateError},
      {{"abc", "100", "700", "1500"}, dateError},
      {{"１１０", "100", "700", "1500"}, dateError},
      {{"2147483648", "100", "700", "1500"}, dateError},
      {{"110", "", "700", "1500"}, "借方コードエラーです"},
      {{"110", "現金", "", ""}, "借方コードエラーです"},
      {{"110", "100", "", "1500"}, "貸方コードエラーです"},
      {{"110", "100", "1e2", "1500"}, "貸方コードエラーです"},
      {{"110", "100", "700", ""}, "金額エラーです"},
      {{"110", "100", "700", "abc"}, "金額エラーです"},
      {{"110", "100", "700", "1,500円"}, "金額エラーです"},
      {{"110", "100", "700", "-2147483649"}, "金額エラーです"},
  };
  // Taken once: every failed case must leave the grid and both files exactly as they were.
  const BookSnapshot before = Snapshot();
  for (const auto& c : cases) {
    Type(c.typed[0], c.typed[1], c.typed[2], c.typed[3], "摘要");
    // Filled each time, to show that a refused registration leaves the recall box alone.
    screen.recallNumber.setText("3");
    screen.registerOk.Click();
    EXPECT_EQ(screen.validation.Caption(), c.message) << c.typed[0] << "/" << c.typed[3];
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(screen.number.Caption(), "1");
    // The typed text stays in the boxes, so the user corrects it rather than retyping.
    EXPECT_EQ(Inputs(), (Cells{c.typed[0], c.typed[1], c.typed[2], c.typed[3], "摘要"}));
    EXPECT_EQ(screen.recallNumber.Text(), "3");
  }
  EXPECT_TRUE(desktop.Messages().empty());

  // The next line that passes empties the message.
  Type("110", "100", "700", "1500");
  screen.registerOk.Click();
  EXPECT_EQ(screen.validation.Caption(), "");
  EXPECT_EQ(screen.number.Caption(), "2");
}

// The journal grid's columns: each cell of a registered line under its
// heading, in both books' orders.
TEST_P(JournalScreens, EachCellOfARegisteredLineStandsUnderItsHeading) {
  // Column 2 of row 1 in the two charts gives 100 and 700 their classes; the taxed grid should
  // carry them into the tax columns of the registered line.
  app.screen<Form20>().MSFlexGrid1.setTextMatrix(1, 2, "不課税");  // 100
  app.screen<Form21>().MSFlexGrid1.setTextMatrix(1, 2, "課税");    // 700
  Open("1");
  Type("110", "100", "700", "1500", "家賃");
  screen.registerOk.Click();
  std::vector<std::pair<std::string, std::string>> columns;
  for (int col = 0; col < screen.grid.Cols(); ++col) {
    columns.emplace_back(screen.grid.TextMatrix(0, col), screen.grid.TextMatrix(1, col));
  }
  using Columns = std::vector<std::pair<std::string, std::string>>;
  if (taxed()) {
    EXPECT_EQ(columns, (Columns{{"ＮＯ", "1"}, {"日付", "110"}, {"ｺｰﾄﾞ", "100"}, {"借方科目", "現金"},
                                {"消費税", "不課税"}, {"ｺｰﾄﾞ", "700"}, {"貸方科目", "賃貸料"},
                                {"消費税", "課税"}, {"金額", "1,500"}, {"摘要", "家賃"}}));
  } else {
    EXPECT_EQ(columns, (Columns{{"ＮＯ", "1"}, {"日付", "110"}, {"ｺｰﾄﾞ", "100"}, {"借方科目", "現金"},
                                {"ｺｰﾄﾞ", "700"}, {"貸方科目", "賃貸料"}, {"金額", "1,500"},
                                {"摘要", "家賃"}}));
  }
  // A header row plus one row for each possible entry.
  EXPECT_EQ(screen.grid.Rows(), kLastVoucherNo + 1);
  const Cells stored = testing::StoredLines(data, layout());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_EQ(stored[0], JoinedByTab(Row(1)));
}

TEST_P(JournalScreens, RegisteringEntryNChangesOnlyItsLine) {
  Open("8", SevenEntries());
  const BookSnapshot before = Snapshot();
  Type("1231", "810", "110", "-2500", "返金");
  screen.registerOk.Click();

  const BookSnapshot after = Snapshot();
  // Seven entries are open and the number is 8, so only row 8 may differ; the amount -2500 is
  // shown as "-2,500".
  EXPECT_EQ(after.ChangedRowsSince(before), std::vector<int>{8});
  const Cells row = Row(8);
  EXPECT_EQ(row.at(layout().voucherNo), "8");
  EXPECT_EQ(row.at(layout().entryDate), "1231");
  EXPECT_EQ(row.at(layout().debitCode), "810");
  // The name comes from the chart for code 110, not from anything typed.
  EXPECT_EQ(row.at(layout().creditName), "普通預金");
  EXPECT_EQ(row.at(layout().amount), "-2,500");
  EXPECT_EQ(row.at(layout().description), "返金");
  testing::JournalRows expected = SevenEntries();
  expected[8] = row;
  // Compares the whole file, so each of the other 5998 lines must still read as it was opened.
  EXPECT_EQ(data.Read(JournalFile()), testing::JournalText(layout(), expected));
  EXPECT_EQ(data.Bytes(NumberFile()), "9\r\n");
}

// Every store takes the grid's current cell home to row 1; the row just
// written, new or corrected, and a recalled one are what the view shows.
TEST_P(JournalScreens, TheViewShowsTheLineJustWrittenOrRecalledWhileTheCurrentCellGoesHome) {
  Open("8", SevenEntries());
  Type("1231", "810", "110", "2500");
  screen.registerOk.Click();
  EXPECT_EQ(screen.grid.RowInSight(), 8);
  EXPECT_EQ(screen.grid.Row(), 1);
  EXPECT_EQ(screen.grid.Col(), 0);

  screen.grid.setRow(5);
  Recall("3");
  EXPECT_EQ(screen.grid.RowInSight(), 3);
  // A recall moves the view to row 3 without moving the current cell, which stays at 5.
  EXPECT_EQ(screen.grid.Row(), 5) << "the recall leaves the current cell";
  screen.boxes.amount.setText("9000");
  screen.correctionOk.Click();
  EXPECT_EQ(Row(3).at(layout().amount), "9,000");
  EXPECT_EQ(screen.grid.RowInSight(), 3);
  EXPECT_EQ(screen.grid.Row(), 1);

  Recall("12");
  // Only entries 1 to 8 are filled, so 12 finds nothing and the view stays on row 3.
  EXPECT_EQ(screen.grid.RowInSight(), 3) << "a number that names no entry shows nothing new";
}

TEST_P(JournalScreens, Entry5999IsTheLastAndTheBookThenRefusesEveryLine) {
  Open("5999");
  Type("1231", "100", "700", "1");
  screen.registerOk.Click();
  EXPECT_EQ(Row(5999).at(layout().voucherNo), "5999");
  EXPECT_EQ(Row(5999).at(layout().debitName), "現金");
  const Cells stored = testing::StoredLines(data, layout());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_EQ(stored[5998], JoinedByTab(Row(5999)));
  // Registering 5999 moves the number to 6000 in the file and on screen.
  EXPECT_EQ(data.Bytes(NumberFile()), "6000\r\n");
  EXPECT_EQ(screen.number.Caption(), "6000");

  const BookSnapshot full = Snapshot();
  Type("1231", "100", "700", "2");
  screen.registerOk.Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].text, screen.registrationError);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  EXPECT_EQ(Snapshot(), full);
  EXPECT_EQ(screen.number.Caption(), "6000");
  // Nothing is written and the inputs stay; the description is empty because Type defaults it.
  EXPECT_EQ(Inputs(), (Cells{"1231", "100", "700", "2", ""}));
}

// The full book's 6000 names no row either, but for the last entry that a
// power cut kept from the journal (journal_file_damage_test.cpp); over a
// stored entry 5999 it is refused above.
TEST_P(JournalScreens, ANumberThatNamesNoRowIsRefusedBeforeAnythingIsWritten) {
  // Zero, negatives, numbers above 5999, text and blanks. Open puts each in both the number file
  // and the label.
  for (const std::string number : {"0", "-1", "-3", "6001", "40000", "abc", " ", ""}) {
    Open(number);
    const BookSnapshot before = Snapshot();
    const std::size_t messages = desktop.Messages().size();
    Type("110", "100", "700", "1500");
    screen.registerOk.Click();
    ASSERT_EQ(desktop.Messages().size(), messages + 1) << number;
    EXPECT_EQ(desktop.Messages().back().text, screen.registrationError);
    EXPECT_EQ(Snapshot(), before) << number;
    // The refused number stays on screen exactly as opened.
    EXPECT_EQ(screen.number.Caption(), number);
    EXPECT_EQ(Inputs(), (Cells{"110", "100", "700", "1500", ""}));
  }
}

// A side corrected to a code the chart does not name loses its former name,
// so the row never shows one account's code beside another's name.
TEST_P(JournalScreens, ACorrectionToACodeTheChartDoesNotNameEmptiesTheName) {
  Open("8", SevenEntries());
  Recall("3");
  // Used here as a code the chart does not name.
  screen.boxes.creditCode.setText("340");
  screen.correctionOk.Click();
  const Cells row = Row(3);
  EXPECT_EQ(row.at(layout().creditCode), "340");
  EXPECT_EQ(row.at(layout().creditName), "");
  if (taxed()) {
    // The recall set this list from entry 3's 不課税, and the correction keeps it.
    EXPECT_EQ(row.at(layout().creditTaxClass), "不課税");  // the list as the recall left it
  }
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(JournalScreens, AFailedSaveChangesNeitherGridNorFilesAndTheNextLineWritesBoth) {
  // The loop runs once with the journal blocked and once with the number file blocked; in both,
  // neither file nor the grid may change.
  for (const std::string& blocked : {JournalFile(), NumberFile()}) {
    Open("8", SevenEntries());
    Block(data, blocked);
    const BookSnapshot before = Snapshot();
    const std::size_t messages = desktop.Messages().size();
    Type("120", "100", "700", "1");
    screen.registerOk.Click();
    ASSERT_EQ(desktop.Messages().size(), messages + 1) << blocked;
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    // The journal that cannot be replaced is named; nothing was wrong with
    // the line.
    if (blocked == JournalFile()) {
      // Only the journal's message is checked for the file name.
      EXPECT_NE(desktop.Messages().back().text.find(blocked), std::string::npos);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(screen.number.Caption(), "8");
    EXPECT_EQ(Inputs(), (Cells{"120", "100", "700", "1", ""}));

    Unblock(data, blocked);
    // Clicked again with the same inputs, still in the boxes, after the file is freed.
    screen.registerOk.Click();
    // No new message: the count stays at the one from the failure.
    EXPECT_EQ(desktop.Messages().size(), messages + 1);
    EXPECT_EQ(Row(8).at(layout().entryDate), "120");
    const Cells stored = testing::StoredLines(data, layout());
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo)) << blocked;
    EXPECT_EQ(stored[7], JoinedByTab(Row(8)));
    EXPECT_EQ(data.Bytes(NumberFile()), "9\r\n");
    EXPECT_EQ(screen.number.Caption(), "9");
  }
}

TEST_P(JournalScreens, AFileThatCannotBeWrittenIsToldAsSuchNeverAsAMistypedLine) {
  Open("8", SevenEntries());
  auto expectWriteRefused = [this](const std::string& file, std::size_t messages) {
    ASSERT_EQ(desktop.Messages().size(), messages + 1) << file;
    const testing::RecordingDesktop::Message& box = desktop.Messages().back();
    EXPECT_EQ(box.title, "ソラミ会計");
    // Both screens' registration-error texts contain "入力", so its absence shows the line itself
    // was not blamed.
    EXPECT_NE(box.text.find(file + "」に書き込めませんでした。\n"), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("入力"), std::string::npos) << box.text;
  };
  for (const std::string& file : {JournalFile(), NumberFile()}) {
    // Scoped to this iteration, so only one file is targeted per pass.
    const testing::FailingWrite full(file);
    const BookSnapshot before = Snapshot();
    const std::size_t messages = desktop.Messages().size();
    Type("120", "100", "700", "1");
    screen.registerOk.Click();
    expectWriteRefused(file, messages);
    EXPECT_EQ(Snapshot(), before);
  }

  // A recalled line stored again: the journal cannot be written.
  const testing::FailingWrite full(JournalFile());
  Recall("2");
  screen.boxes.description.setText("訂正");
  const std::size_t messages = desktop.Messages().size();
  screen.correctionOk.Click();
  expectWriteRefused(JournalFile(), messages);
}

TEST_P(JournalScreens, AFailedCorrectionSaveKeepsItPending) {
  Open("8", SevenEntries());
  Recall("2");
  screen.boxes.description.setText("訂正");
  Block(data, JournalFile());
  const BookSnapshot before = Snapshot();
  screen.correctionOk.Click();
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(Snapshot(), before);
  // The number still shows the recalled 2, so the correction is still pending.
  EXPECT_EQ(screen.number.Caption(), "2");

  Unblock(data, JournalFile());
  screen.correctionOk.Click();
  EXPECT_EQ(Row(2).at(layout().description), "訂正");
  // The date keeps entry 2's own value (100 + 2) while the description changes.
  EXPECT_EQ(Row(2).at(layout().entryDate), "102");
  const Cells stored = testing::StoredLines(data, layout());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_EQ(stored[1], JoinedByTab(Row(2)));
  // Once the correction is stored, the number returns to the next free one.
  EXPECT_EQ(screen.number.Caption(), "8");
}

TEST_P(JournalScreens, RecallRoundsHalvesToEvenAndASecondRecallReplacesTheFirst) {
  Open("8", SevenEntries());
  // Halves round to the even neighbour: 2.5 recalls entry 2 and 3.5 recalls entry 4.
  Recall("2.5");
  EXPECT_EQ(screen.number.Caption(), "2");
  Recall("3.5");
  EXPECT_EQ(screen.number.Caption(), "4");
  EXPECT_EQ(screen.boxes.date.Text(), "104");
  const BookSnapshot before = Snapshot();
  screen.correctionOk.Click();
  // The second recall replaced the first, and entry 4 is stored back unchanged, so no row differs.
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{});  // stored unchanged
  EXPECT_EQ(screen.number.Caption(), "8");
}

// A number file lost while the journal holds entries reads as 1 at start-up:
// the registration keeps entry 1, says so, and moves on to the number after
// the last entry, where the same line is then registered.
TEST_P(JournalScreens, ARegistrationNeverReplacesAStoredEntry) {
  Open("1", SevenEntries());
  const BookSnapshot before = Snapshot();
  Type("120", "100", "700", "5,000", "家賃");
  // The number moves on once the user has read why.
  std::vector<std::string> numberBehindTheBox;
  // Records the number label while the message box is up; it must still read 1 then.
  desktop.OnMessageBox([&](const auto&) { numberBehindTheBox.push_back(screen.number.Caption()); });
  screen.registerOk.Click();
  EXPECT_EQ(numberBehindTheBox, std::vector<std::string>{"1"});
  // An empty callback stops the recording for the rest of the test.
  desktop.OnMessageBox({});
  // Equal snapshots show that neither entry 1 nor the number file was rewritten.
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find("仕訳番号 1 には既に仕訳が登録されている"),
            std::string::npos);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  // After the box, the number moves past entries 1 to 7 to 8.
  EXPECT_EQ(screen.number.Caption(), "8");
  EXPECT_EQ(Inputs(), (Cells{"120", "100", "700", "5,000", "家賃"}));

  screen.registerOk.Click();
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{8});
  EXPECT_EQ(Row(8).at(layout().entryDate), "120");
  // before.rows.at(1) is entry 1 as it was opened.
  EXPECT_EQ(Row(1), before.rows.at(1));  // entry 1 as it was
  EXPECT_EQ(screen.number.Caption(), "9");
  EXPECT_EQ(data.Read(NumberFile()), "9\r\n");
}

}  // namespace journal_screens_test
}  // namespace
}  // namespace ledgerdesk
