#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "shell/form34.h"
#include "shell/form36.h"
#include "support/data_folder.h"
#include "support/widget_queries.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;
using testing::DataFolder;
using testing::TestDesktop;

std::vector<std::string> Names(const std::vector<Form*>& screens) {
  std::vector<std::string> names;
  for (const Form* screen : screens) names.push_back(screen->Name());
  return names;
}

using testing::Shown;

// The same book opened on an empty data folder: every table at the
// defaults its screen's load writes.
class Reference {
 public:
  explicit Reference(Book book) {
    app.screen<Form17>().Show();
    if (book == Book::Plain) {
      app.screen<Form17>().Command1_Click();
    } else {
      app.screen<Form17>().Command2_Click();
    }
  }
  DataFolder data;
  TestDesktop desktop{data.Root()};
  App app{desktop};
};

void ExpectRowsAsReference(const Grid& grid, const Grid& reference, int firstRow) {
  for (int row = firstRow; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      EXPECT_EQ(grid.TextMatrix(row, col), reference.TextMatrix(row, col))
          << "row " << row << ", col " << col;
    }
  }
}

class StartUp : public testing::AppTest {
 protected:
  Form17& edition() {
    Form17& form = app.screen<Form17>();
    form.Show();
    return form;
  }
};

// --- plain book -------------------------------------------------------------

TEST_F(StartUp, PlainCreatesNoScreenButItsMenuShowsItAndHidesItself) {
  edition().Command1.Click();
  EXPECT_EQ(Names(app.Screens()),
            (std::vector<std::string>{"Form17", "Form13"}));
  EXPECT_EQ(Shown(app), std::vector<std::string>{"Form13"});
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), Book::Plain);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(StartUp, TaxedCreatesNoScreenButItsMenuShowsItAndHidesItself) {
  edition().Command2.Click();
  EXPECT_EQ(Names(app.Screens()),
            (std::vector<std::string>{"Form17", "Form19"}));
  EXPECT_EQ(Shown(app), std::vector<std::string>{"Form19"});
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), Book::Taxed);
}

TEST_F(StartUp, PlainPastesShortFilesOverTheDefaults) {
  data.Write("data03p.txt", CrLfLines({"700\t家賃収入", "710"}));
  data.Write("data03b.txt", CrLfLines({"100\t現　金\t5,000\t400\t借入金"}));
  data.Write("data03aa.txt", CrLfLines({"青色 申告  太郎", "二行目"}));
  data.Write("data03no.txt", CrLfLines({" 12", "99"}));
  edition().Command1.Click();
  Reference fresh(Book::Plain);

  const Grid& pl = app.screen<Form7>().MSFlexGrid1;
  const Grid& plDefaults = fresh.app.screen<Form7>().MSFlexGrid1;
  EXPECT_EQ(pl.TextMatrix(1, 1), "家賃収入");
  EXPECT_EQ(pl.TextMatrix(2, 0), "710");
  EXPECT_EQ(pl.TextMatrix(2, 1), plDefaults.TextMatrix(2, 1));  // cell the line lacks
  EXPECT_FALSE(plDefaults.TextMatrix(2, 1).empty());
  ExpectRowsAsReference(pl, plDefaults, 3);
  EXPECT_EQ(pl.Row(), 1);
  EXPECT_EQ(pl.Col(), 0);

  const Grid& bs = app.screen<Form6>().MSFlexGrid1;
  const Grid& bsDefaults = fresh.app.screen<Form6>().MSFlexGrid1;
  EXPECT_EQ(bs.TextMatrix(1, 2), "5,000");
  EXPECT_EQ(bs.TextMatrix(1, 4), "借入金");
  EXPECT_EQ(bs.TextMatrix(1, 5), bsDefaults.TextMatrix(1, 5));
  ExpectRowsAsReference(bs, bsDefaults, 2);

  EXPECT_EQ(app.screen<Form4>().Text1.Text(), "青色 申告  太郎");
  EXPECT_EQ(app.screen<form2>().Label12.Caption(), " 12");
  EXPECT_EQ(app.screen<form2>().Label13.Caption(), " 12");
}

TEST_F(StartUp, TaxedPastesShortFilesOverTheDefaultsAndReadsTheRate) {
  data.Write("data03p2.txt", CrLfLines({"700\t賃貸料\t非課税\t", "710\t礼金"}));
  data.Write("data03b2.txt", CrLfLines({"100\t現　金\t不課税\t1,000"}));
  data.Write("data03aa.txt", CrLfLines({"青色 花子"}));
  data.Write("data03no2.txt", CrLfLines({" 3"}));
  data.Write("data03zei.txt", CrLfLines({" 8 %", "10"}));
  edition().Command2.Click();
  Reference fresh(Book::Taxed);

  const Grid& pl = app.screen<Form21>().MSFlexGrid1;
  const Grid& plDefaults = fresh.app.screen<Form21>().MSFlexGrid1;
  EXPECT_EQ(pl.TextMatrix(1, 2), "非課税");
  EXPECT_EQ(pl.TextMatrix(2, 1), "礼金");
  EXPECT_EQ(pl.TextMatrix(2, 2), plDefaults.TextMatrix(2, 2));
  EXPECT_FALSE(plDefaults.TextMatrix(2, 2).empty());
  ExpectRowsAsReference(pl, plDefaults, 3);

  const Grid& bs = app.screen<Form20>().MSFlexGrid1;
  const Grid& bsDefaults = fresh.app.screen<Form20>().MSFlexGrid1;
  EXPECT_EQ(bs.TextMatrix(1, 3), "1,000");
  EXPECT_EQ(bs.TextMatrix(1, 4), bsDefaults.TextMatrix(1, 4));
  ExpectRowsAsReference(bs, bsDefaults, 2);

  EXPECT_EQ(app.screen<Form18>().Text1.Text(), "青色 花子");
  EXPECT_EQ(app.screen<Form24>().Label15.Caption(), " 3");
  EXPECT_EQ(app.screen<Form19>().Text1.Text(), " 8 %");
}

TEST_F(StartUp, EmptyAndMissingFilesKeepEveryDefault) {
  for (const char* name : {"data03p.txt", "data03b.txt", "data03aa.txt", "data03no.txt"}) {
    data.WriteBytes(name, "");
  }
  edition().Command1.Click();
  edition().Command2.Click();  // the taxed book's files are missing
  Reference plain(Book::Plain);
  Reference taxed(Book::Taxed);
  ExpectRowsAsReference(app.screen<Form7>().MSFlexGrid1, plain.app.screen<Form7>().MSFlexGrid1, 0);
  ExpectRowsAsReference(app.screen<Form6>().MSFlexGrid1, plain.app.screen<Form6>().MSFlexGrid1, 0);
  ExpectRowsAsReference(app.screen<Form21>().MSFlexGrid1,
                        taxed.app.screen<Form21>().MSFlexGrid1, 0);
  ExpectRowsAsReference(app.screen<Form20>().MSFlexGrid1,
                        taxed.app.screen<Form20>().MSFlexGrid1, 0);
  EXPECT_EQ(app.screen<Form4>().Text1.Text(), "");
  EXPECT_EQ(app.screen<Form18>().Text1.Text(), "");
  EXPECT_EQ(app.screen<Form19>().Text1.Text(), "");
  EXPECT_EQ(app.screen<form2>().Label12.Caption(), "1");
  EXPECT_EQ(app.screen<Form24>().Label15.Caption(), "1");
  EXPECT_TRUE(desktop.Messages().empty());
}

struct VoucherNoCase {
  const char* name;
  const char* bytes;  // nullptr: no file
  const char* shown;
};

class StoredVoucherNo : public StartUp, public ::testing::WithParamInterface<VoucherNoCase> {};

TEST_P(StoredVoucherNo, ShowsInBothBooksAsStored) {
  const VoucherNoCase& c = GetParam();
  if (c.bytes != nullptr) {
    data.WriteBytes("data03no.txt", c.bytes);
    data.WriteBytes("data03no2.txt", c.bytes);
  }
  edition().Command1.Click();
  edition().Command2.Click();
  EXPECT_EQ(app.screen<form2>().Label12.Caption(), c.shown);
  EXPECT_EQ(app.screen<form2>().Label13.Caption(), c.shown);
  EXPECT_EQ(app.screen<Form24>().Label15.Caption(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredVoucherNo,
    ::testing::Values(VoucherNoCase{"Missing", nullptr, "1"}, VoucherNoCase{"Empty", "", "1"},
                      VoucherNoCase{"EmptyLine", "\r\n", "1"},
                      VoucherNoCase{"BlankLine", "   \r\n", "1"},
                      VoucherNoCase{"LeadingBlankKept", " 12\r\n", " 12"},
                      VoucherNoCase{"FirstLineOnly", "25\r\n26\r\n", "25"},
                      VoucherNoCase{"NoLineEnd", "7", "7"},
                      VoucherNoCase{"TheFullBooksNumber", "6000\r\n", "6000"},
                      // No entry number: as good as none.
                      VoucherNoCase{"Text", "abc\r\n", "1"},
                      VoucherNoCase{"Zero", "0\r\n", "1"},
                      VoucherNoCase{"BeyondTheFullBook", "6001\r\n", "1"},
                      VoucherNoCase{"ByteOrderMark", "\xEF\xBB\xBF" "12\r\n", "1"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StartUp, WritesNoFile) {
  data.Write("data03p.txt", CrLfLines({"700\t賃貸料"}));
  edition().Command1.Click();
  edition().Command2.Click();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.Folder())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"data03p.txt"});
  EXPECT_EQ(data.Read("data03p.txt"), CrLfLines({"700\t賃貸料"}));
}

TEST_F(StartUp, AnOKAgainPastesTheFilesOverTheOpenBookWithoutLoadingScreensAgain) {
  data.Write("data03p.txt", CrLfLines({"700\t賃貸料A"}));
  data.Write("data03no.txt", CrLfLines({"5"}));
  edition().Command1.Click();
  Grid& pl = app.screen<Form7>().MSFlexGrid1;
  pl.setTextMatrix(1, 1, "unsaved edit");
  pl.setTextMatrix(3, 1, "kept edit");
  app.screen<Form4>().Text1.setText("typed name");
  app.book(Book::Plain).numbers.Set({.next = "5", .shown = "9"});
  const std::size_t screens = app.Screens().size();

  // Back through an information page opened before the choice.
  app.screen<Form36>().Show();
  app.screen<Form36>().Command2.Click();
  edition().Command1.Click();

  EXPECT_EQ(app.Screens().size(), screens + 1);  // Form36 alone is new
  EXPECT_EQ(pl.TextMatrix(1, 1), "賃貸料A");
  EXPECT_EQ(pl.TextMatrix(3, 1), "kept edit");
  EXPECT_EQ(app.screen<Form4>().Text1.Text(), "");
  EXPECT_EQ(app.screen<form2>().Label12.Caption(), "5");
  EXPECT_EQ(Shown(app), std::vector<std::string>{"Form13"});
}

// A rate typed but not confirmed with its "OK" is used by nothing: the next
// opening of the taxed book shows the stored rate again.
TEST_F(StartUp, TheTaxedOKAgainOverwritesTheBoxesAndLabelFromTheirFiles) {
  data.Write("data03p2.txt", CrLfLines({"700\t賃貸料A\t課税\t"}));
  data.Write("data03aa.txt", CrLfLines({"青色 花子"}));
  data.Write("data03no2.txt", CrLfLines({"7"}));
  data.Write("data03zei.txt", CrLfLines({"8"}));
  edition().Command2.Click();
  Grid& pl = app.screen<Form21>().MSFlexGrid1;
  pl.setTextMatrix(1, 1, "unsaved edit");
  pl.setTextMatrix(2, 1, "kept edit");
  app.screen<Form18>().Text1.setText("typed name");
  app.book(Book::Taxed).numbers.Set({.next = "7", .shown = "12"});
  app.screen<Form19>().Text1.setText("10");  // typed, never confirmed
  const std::size_t screens = app.Screens().size();

  // Back through an information page opened before the choice.
  app.screen<Form34>().Show();
  app.screen<Form34>().Command1.Click();
  edition().Command2.Click();

  EXPECT_EQ(app.Screens().size(), screens + 1);  // Form34 alone is new
  EXPECT_EQ(pl.TextMatrix(1, 1), "賃貸料A");
  EXPECT_EQ(pl.TextMatrix(2, 1), "kept edit");
  EXPECT_EQ(app.screen<Form18>().Text1.Text(), "青色 花子");
  EXPECT_EQ(app.screen<Form24>().Label15.Caption(), "7");
  EXPECT_EQ(app.screen<Form19>().Text1.Text(), "8");
  EXPECT_EQ(data.Bytes("data03zei.txt"), "8\r\n");
  EXPECT_EQ(Shown(app), std::vector<std::string>{"Form19"});
}

TEST_F(StartUp, TheOtherOKOpensTheOtherBookBesideTheFirst) {
  edition().Command1.Click();
  edition().Command2.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form13", "Form19"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), Book::Taxed);
}

TEST_F(StartUp, AnOKTouchesOnlyItsOwnBook) {
  edition().Command1.Click();
  EXPECT_EQ(app.existing<Form19>(), nullptr);
  EXPECT_EQ(app.existing<Form24>(), nullptr);
  EXPECT_EQ(app.existing<Form21>(), nullptr);
}

TEST_F(StartUp, ABookWhoseFileCannotBeReadIsReportedAndNotOpened) {
  std::filesystem::create_directory(data.Path("data03b.txt"));  // not a readable file
  edition().Command1.Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find("data03b.txt"), std::string::npos);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form17"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), std::nullopt);

  // Once the file can be read, the same button opens the book.
  std::filesystem::remove(data.Path("data03b.txt"));
  edition().Command1.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form13"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), Book::Plain);
}

TEST_F(StartUp, InformationPagesOpenOnTopOfTheEditionScreen) {
  edition().Command3.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form17", "Form36"}));
  edition().Command4.Click();
  EXPECT_EQ(Shown(app), (std::vector<std::string>{"Form17", "Form36", "Form34"}));
  EXPECT_EQ(app.existing<Form17>()->OpenBook(), std::nullopt);
}

}  // namespace
}  // namespace ledgerdesk
