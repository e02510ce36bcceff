// How each journal screen stands once loaded, and how a recalled entry is
// corrected in its own row: one table of both books, the plain screen
// correcting through its one "ＯＫ", the taxed one through "修正OK" with its
// marker and class lists.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "journal/journal_test_support.h"

namespace ledgerdesk {
namespace {
namespace journal_load_and_recall_test {

using testing::BookSnapshot;
using testing::RowCells;
using Cells = std::vector<std::string>;

// What a book's journal screen shows as its load leaves it, and what its
// recall and correction of entry 3 of SevenEntries() show and store.
struct JournalCase {
  Book book;
  const char* caption;
  const char* registerCaption;
  const char* correctionCaption;
  Cells header;
  // What else only this book's screen shows after its load.
  std::function<void(App&)> ownLook;
  // Beside the number: what else tells the state of a recall (the plain
  // screen's hidden next number; the taxed screen's marker and the two
  // class lists).
  std::function<Cells(App&)> marks;
  Cells marksLoaded;
  Cells marksRecalled;
  Cells marksCorrected;
  Cells recalledInputs;
  // A step aside that keeps the recall pending, then the edit typed.
  std::function<void(App&)> stepAsideAndEdit;
  Cells correctedRow;
};

void PrintTo(const JournalCase& c, std::ostream* out) { *out << testing::BookNameOf(c.book); }

const JournalCase kCases[] = {
    {Book::Plain,
     "form2",
     "ＯＫ",
     "ＯＫ",
     {"ＮＯ", "日付", "ｺｰﾄﾞ", "借方科目", "ｺｰﾄﾞ", "貸方科目", "金額", "摘要"},
     [](App& app) {
       form2& form = app.screen<form2>();
       EXPECT_EQ(form.Label1.Caption(), "入力画面（仕訳日記帳）");
       EXPECT_EQ(form.Label6.Caption(), "摘　　　　要");
       EXPECT_FALSE(form.Label13.Visible());
       EXPECT_EQ(form.MSFlexGrid1.ColWidth(7), 3800);
     },
     [](App& app) { return Cells{app.screen<form2>().Label13.Caption()}; },
     {"Label13"},
     {"8"},
     {"8"},
     {"103", "100", "700", "3,000", "家賃3"},
     // The help page opened on top leaves the recall pending.
     [](App& app) {
       form2& form = app.screen<form2>();
       form.Show();
       form.Command3_Click();
       form.Text4.setText("3,300");
     },
     {"3", "103", "100", "現金", "700", "賃貸料", "3,300", "家賃3"}},
    {Book::Taxed,
     "Form24",
     "OK",
     "修正OK",
     {"ＮＯ", "日付", "ｺｰﾄﾞ", "借方科目", "消費税", "ｺｰﾄﾞ", "貸方科目", "消費税", "金額", "摘要"},
     [](App& app) {
       Form24& form = app.screen<Form24>();
       EXPECT_EQ(form.Text4.Text(),
                 "修正の場合、「登録ＯＫ」を押さずに、必ず「修正ＯＫ」をクリック");
       for (const ListBox* list : {&form.List1, &form.List2}) {
         ASSERT_EQ(list->ListCount(), 4);
         EXPECT_EQ(list->List(0), "課税");
         EXPECT_EQ(list->List(3), "不課税");
         EXPECT_EQ(list->ListIndex(), -1);
       }
     },
     [](App& app) {
       Form24& form = app.screen<Form24>();
       return Cells{form.Label14.Caption(), form.List1.Text(), form.List2.Text()};
     },
     {"***", "", ""},
     {"修正仕訳", "課税", "不課税"},
     {"***", "課税", "不課税"},
     {"103", "810", "110", "3,080", "修繕3"},
     // Leaving and coming back keeps the correction pending.
     [](App& app) {
       Form24& form = app.screen<Form24>();
       form.Command3_Click();
       form.Show();
       form.Text6.setText("修繕3（訂正）");
     },
     {"3", "103", "810", "", "課税", "110", "普通預金", "不課税", "3,080", "修繕3（訂正）"}},
};

class JournalLoadAndRecall : public testing::JournalTest,
                             public ::testing::WithParamInterface<JournalCase> {
 protected:
  JournalLoadAndRecall() : JournalTest(GetParam().book) {}
  const JournalCase& c() const { return GetParam(); }
  Cells Marks() { return c().marks(app); }
};

INSTANTIATE_TEST_SUITE_P(Books, JournalLoadAndRecall, ::testing::ValuesIn(kCases),
                         [](const auto& test) {
                           return std::string(testing::BookNameOf(test.param.book));
                         });

TEST_P(JournalLoadAndRecall, TheScreenStandsAsItsLoadLeavesIt) {
  EXPECT_EQ(screen_.form.Caption(), c().caption);
  EXPECT_EQ(screen_.registerOk.Caption(), c().registerCaption);
  EXPECT_EQ(screen_.correctionOk.Caption(), c().correctionCaption);
  EXPECT_EQ(screen_.recall.Caption(), "修正仕訳呼出");
  EXPECT_EQ(screen_.validation.ForeColor(), kRed);
  EXPECT_EQ(screen_.validation.Caption(), "");
  EXPECT_EQ(Marks(), c().marksLoaded);
  EXPECT_EQ(screen_.grid.Rows(), kJournalRows);
  EXPECT_EQ(RowCells(screen_.grid, 0), c().header);
  c().ownLook(app);
}

TEST_P(JournalLoadAndRecall, RecallAndCorrectionRewriteOnlyTheRecalledRow) {
  Open("8", SevenEntries());
  BookSnapshot before = Snapshot();

  Recall("3");
  EXPECT_EQ(Snapshot(), before) << "a recall writes nothing";
  EXPECT_EQ(screen_.number.Caption(), "3");
  EXPECT_EQ(Marks(), c().marksRecalled);
  EXPECT_EQ(Inputs(), c().recalledInputs);
  EXPECT_EQ(screen_.recallNumber.Text(), "3");

  c().stepAsideAndEdit(app);
  screen_.correctionOk.Click();

  BookSnapshot after = Snapshot();
  EXPECT_EQ(after.ChangedRowsSince(before), std::vector<int>{3});
  EXPECT_EQ(RowCells(screen_.grid, 3), c().correctedRow);
  std::string line;
  for (std::size_t col = 0; col < c().correctedRow.size(); ++col) {
    line += (col > 0 ? "\t" : "") + c().correctedRow[col];
  }
  const std::vector<std::string> stored = testing::StoredLines(data, layout());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_EQ(stored[2], line);
  EXPECT_EQ(data.Bytes(testing::FileName(files().voucherNo)), "8\r\n");
  EXPECT_EQ(screen_.number.Caption(), "8");
  EXPECT_EQ(Marks(), c().marksCorrected);
  EXPECT_EQ(Inputs(), (Cells{"", "", "", "", ""}));
  EXPECT_TRUE(desktop.Messages().empty());

  // The number goes on from where it was: the next line is entry 8.
  before = after;
  Type("120", "100", "700", "1");
  screen_.registerOk.Click();
  EXPECT_EQ(Snapshot().ChangedRowsSince(before), std::vector<int>{8});
  EXPECT_EQ(screen_.number.Caption(), "9");
}

}  // namespace journal_load_and_recall_test
}  // namespace
}  // namespace ledgerdesk
