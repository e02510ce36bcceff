#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "journal/form24.h"
#include "shell/form13.h"
#include "shell/form19.h"
#include "shell/form37.h"
#include "shell/form47.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::CrLfLines;

Grid& JournalGrid(App& app, Book book) {
  return book == Book::Plain ? app.screen<form2>().MSFlexGrid1 : app.screen<Form24>().MSFlexGrid1;
}

Form& JournalScreen(App& app, Book book) {
  if (book == Book::Plain) return app.screen<form2>();
  return app.screen<Form24>();
}

// A button that loads its book's journal file into the journal screen's grid.
struct Loader {
  const char* name;
  Book book;
  std::function<Form&(App&)> from;
  std::function<void(App&)> press;
  bool showsTheJournalScreen;
};

void PrintTo(const Loader& loader, std::ostream* out) { *out << loader.name; }

class JournalLoad : public testing::AppTest, public ::testing::WithParamInterface<Loader> {
 protected:
  const char* File() const {
    return GetParam().book == Book::Plain ? "data03c.txt" : "data03c2.txt";
  }
};

TEST_P(JournalLoad, PastesTheStoredJournalOverTheGridEveryTime) {
  const Loader& loader = GetParam();
  data.Write(File(), CrLfLines({"1\t110\t100\t現　金\t700\t賃貸料\t50,000\t一月分",
                                "2\t115\t510\t租税公課\t100\t現　金\t1,000"}));
  Grid& grid = JournalGrid(app, loader.book);
  grid.setTextMatrix(1, 7, "left by a failed registration");
  grid.setTextMatrix(3, 0, "3");  // a row past the file's last line
  loader.from(app).Show();

  loader.press(app);

  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(1, 1), "110");
  EXPECT_NE(grid.TextMatrix(1, grid.Cols() - 1), "left by a failed registration");
  EXPECT_EQ(grid.TextMatrix(2, 0), "2");
  EXPECT_EQ(grid.TextMatrix(3, 0), "3");
  EXPECT_EQ(grid.Rows(), kJournalRows);
  EXPECT_EQ(JournalScreen(app, loader.book).Visible(), loader.showsTheJournalScreen);
  EXPECT_FALSE(loader.from(app).Visible());

  // Again: the stored lines come back over whatever the grid holds.
  grid.setTextMatrix(2, 0, "changed");
  loader.from(app).Show();
  loader.press(app);
  EXPECT_EQ(grid.TextMatrix(2, 0), "2");
}

TEST_P(JournalLoad, AMissingJournalFileLeavesTheGridAsItIs) {
  const Loader& loader = GetParam();
  Grid& grid = JournalGrid(app, loader.book);
  grid.setTextMatrix(1, 0, "1");
  loader.from(app).Show();
  loader.press(app);
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(0, 0), "ＮＯ");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_P(JournalLoad, AJournalFileThatCannotBeReadIsReportedAndTheWayOnStillLeads) {
  const Loader& loader = GetParam();
  std::filesystem::create_directory(data.Path(File()));
  loader.from(app).Show();
  loader.press(app);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find(File()), std::string::npos);
  EXPECT_FALSE(loader.from(app).Visible());
}

const Loader kLoaders[] = {
    {"PlainMenuJournal", Book::Plain, [](App& a) -> Form& { return a.screen<Form13>(); },
     [](App& a) { a.screen<Form13>().Command2.Click(); }, true},
    {"PlainMenuStatements", Book::Plain, [](App& a) -> Form& { return a.screen<Form13>(); },
     [](App& a) { a.screen<Form13>().Command3.Click(); }, false},
    {"PaidSupportBackToInput", Book::Plain, [](App& a) -> Form& { return a.screen<Form37>(); },
     [](App& a) { a.screen<Form37>().Command5.Click(); }, true},
    {"TaxedMenuJournal", Book::Taxed, [](App& a) -> Form& { return a.screen<Form19>(); },
     [](App& a) { a.screen<Form19>().Command3.Click(); }, true},
    {"TaxedMenuStatements", Book::Taxed, [](App& a) -> Form& { return a.screen<Form19>(); },
     [](App& a) { a.screen<Form19>().Command4.Click(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Buttons, JournalLoad, ::testing::ValuesIn(kLoaders),
                         [](const auto& test) { return std::string(test.param.name); });

// Through the support corner in a run in which the journal screen was never
// opened: it is created (its grid laid out) and then filled from the file.
class SupportCornerRoute : public testing::AppTest {};

TEST_F(SupportCornerRoute, EntersTheJournalWithItsJournalWhenNeverOpenedBefore) {
  data.Write("data03c.txt", CrLfLines({"1\t110\t100\t現　金\t700\t賃貸料\t50,000\t一月分"}));
  app.screen<Form13>().Show();
  app.screen<Form13>().Command6.Click();
  app.screen<Form47>().Command1.Click();
  ASSERT_EQ(app.existing<form2>(), nullptr);
  app.screen<Form37>().Command5.Click();
  const form2* journal = app.existing<form2>();
  ASSERT_NE(journal, nullptr);
  EXPECT_TRUE(journal->Visible());
  EXPECT_EQ(journal->MSFlexGrid1.TextMatrix(0, 0), "ＮＯ");
  EXPECT_EQ(journal->MSFlexGrid1.TextMatrix(1, 7), "一月分");
  EXPECT_FALSE(app.screen<Form37>().Visible());
}

}  // namespace
}  // namespace ledgerdesk
