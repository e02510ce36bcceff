// A number file that lags behind the journal (lost, or put back from an
// older copy) can name a stored entry as the next new number. A recalled
// entry is then still corrected in its own row, never stored again as a new
// entry; only a new entry meets the taken-number notice and moves on.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_test_support.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {
namespace correction_at_the_next_number_test {

using testing::FileName;
using testing::JournalRows;
using Cells = std::vector<std::string>;

// The number file as the book finds it, and the entry recalled.
struct LaggingNumber {
  const char* name;
  std::optional<std::string> numberFile;  // none: the file is missing
  int recalled;
  int numberShownAfter;  // the next new number the file gives
};

void PrintTo(const LaggingNumber& lag, std::ostream* out) { *out << lag.name; }

const LaggingNumber kLags[] = {
    {"MissingFileRecallOne", std::nullopt, 1, 1},
    {"FileOfOneRecallOne", "1\r\n", 1, 1},
    {"FileOfFiveRecallFive", "5\r\n", 5, 5},
    {"FileOfOneRecallFive", "1\r\n", 5, 1},
};

class CorrectionAtTheNextNumber
    : public testing::AppTest,
      public ::testing::WithParamInterface<std::tuple<Book, LaggingNumber>> {
 protected:
  Book book() const { return std::get<0>(GetParam()); }
  const LaggingNumber& lag() const { return std::get<1>(GetParam()); }
  const JournalLayout& layout() const { return PartsOf(book()).journal; }
  std::string JournalFile() const { return FileName(PartsOf(book()).files.journal); }
  std::string NumberFile() const { return FileName(PartsOf(book()).files.voucherNo); }
  testing::JournalScreen Screen() { return testing::JournalScreen::Of(app, book()); }
  Cells Row(int row) { return testing::RowCells(Screen().grid, row); }

  // Ten stored entries, the number file as the case has it, the book opened
  // from the edition screen and its journal entered from the menu.
  void SetUp() override {
    JournalRows rows;
    for (int n = 1; n <= 10; ++n) {
      Cells cells(static_cast<std::size_t>(layout().Cols()));
      cells[static_cast<std::size_t>(layout().voucherNo)] = std::to_string(n);
      cells[static_cast<std::size_t>(layout().entryDate)] = std::to_string(100 + n);
      cells[static_cast<std::size_t>(layout().debitCode)] = "100";
      cells[static_cast<std::size_t>(layout().creditCode)] = "700";
      cells[static_cast<std::size_t>(layout().amount)] = "1,000";
      rows[n] = cells;
    }
    data.Write(JournalFile(), testing::JournalText(layout(), rows));
    if (lag().numberFile) data.Write(NumberFile(), *lag().numberFile);
    app.screen<Form17>().Show();
    (book() == Book::Plain ? app.screen<Form17>().Command1 : app.screen<Form17>().Command2).Click();
    (book() == Book::Plain ? app.screen<Form13>().Command2 : app.screen<Form19>().Command3).Click();
  }
};

TEST_P(CorrectionAtTheNextNumber, IsStoredInPlaceAndOnlyANewEntryMovesOn) {
  const std::string numberBytes = data.Exists(NumberFile()) ? data.Bytes(NumberFile()) : "";
  const int recalled = lag().recalled;
  const Cells others = Row(recalled == 1 ? 2 : 1);

  Screen().recallNumber.setText(std::to_string(recalled));
  Screen().recall.Click();
  EXPECT_EQ(Screen().number.Caption(), std::to_string(recalled));
  Screen().boxes.amount.setText("7,777");
  Screen().correctionOk.Click();

  // The plain book writes the next number back with a correction; the taxed
  // book leaves the number file alone and tells a missing one.
  const bool toldMissing = book() == Book::Taxed && !lag().numberFile;
  ASSERT_EQ(desktop.Messages().size(), toldMissing ? 1u : 0u);
  if (toldMissing) {
    EXPECT_NE(desktop.Messages()[0].text.find("が無いか"), std::string::npos);
  }
  EXPECT_EQ(Row(recalled).at(static_cast<std::size_t>(layout().amount)), "7,777");
  EXPECT_EQ(Row(recalled).at(static_cast<std::size_t>(layout().voucherNo)),
            std::to_string(recalled));
  EXPECT_EQ(Row(recalled == 1 ? 2 : 1), others);
  EXPECT_EQ(Row(11), Cells(static_cast<std::size_t>(layout().Cols())))
      << "the corrected entry was stored a second time";
  const std::vector<std::string> stored = testing::StoredLines(data, layout());
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_NE(stored[static_cast<std::size_t>(recalled - 1)].find("7,777"), std::string::npos);
  EXPECT_EQ(data.Exists(NumberFile()) ? data.Bytes(NumberFile()) : "",
            book() == Book::Plain ? std::to_string(lag().numberShownAfter) + "\r\n"
                                  : numberBytes);
  EXPECT_EQ(Screen().number.Caption(), std::to_string(lag().numberShownAfter));

  // A new entry under the lagging number is told and moved on, then stored
  // after the last entry; the corrected entry stays as corrected.
  testing::TypeEntry(Screen().boxes, "1231", "100", "700", "500", "");
  Screen().registerOk.Click();
  ASSERT_EQ(desktop.Messages().size(), toldMissing ? 2u : 1u);
  EXPECT_NE(desktop.Messages().back().text.find("仕訳番号 " + std::to_string(lag().numberShownAfter) +
                                            " には既に仕訳が登録されている"),
            std::string::npos);
  EXPECT_EQ(Screen().number.Caption(), "11");
  Screen().registerOk.Click();
  EXPECT_EQ(Row(11).at(static_cast<std::size_t>(layout().amount)), "500");
  EXPECT_EQ(Row(recalled).at(static_cast<std::size_t>(layout().amount)), "7,777");
  EXPECT_EQ(data.Bytes(NumberFile()), "12\r\n");
  EXPECT_EQ(Screen().number.Caption(), "12");
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionAtTheNextNumber,
                         ::testing::Combine(testing::kBothBooks, ::testing::ValuesIn(kLags)),
                         [](const auto& test) {
                           return std::string(testing::BookNameOf(std::get<0>(test.param))) +
                                  std::get<1>(test.param).name;
                         });

}  // namespace correction_at_the_next_number_test
}  // namespace
}  // namespace ledgerdesk
