// The driver stores the account tables through the operations that the
// account screens' buttons call: the files it writes are, byte for byte,
// those that a user writes by selecting the same account, typing the same
// text and pressing the same buttons.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "books/book_parts.h"
#include "crash/crash_workload.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form17.h"
#include "support/data_folder.h"
#include "support/test_desktop.h"

namespace ledgerdesk::crash {
namespace {

using ledgerdesk::testing::DataFolder;
using ledgerdesk::testing::TestDesktop;

void Select(ListBox& list, const std::string& item) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == item) {
      list.setListIndex(i);
      return;
    }
  }
  throw std::logic_error("no item " + item + " in " + list.Name());
}

// Content `variant` typed into the book's two account screens, each stored
// by its save button.
void PressAccountScreens(App& app, Book book, int variant) {
  const TableContent content = TableContentOf(variant);
  if (book == Book::Plain) {
    Form6& balances = app.screen<Form6>();
    Select(balances.List2, content.balanceCode);
    balances.Text2.setText(content.balance);
    balances.Command3.Click();
    balances.Command5.Click();
    Form7& pl = app.screen<Form7>();
    Select(pl.List1, content.plCode);
    pl.Text1.setText(content.plName);
    pl.Command1.Click();
    pl.Command4.Click();
  } else {
    Form20& balances = app.screen<Form20>();
    Select(balances.List2, content.balanceCode);
    balances.Text2.setText(content.balance);
    balances.Command2.Click();
    balances.Command7.Click();
    Form21& pl = app.screen<Form21>();
    Select(pl.List2, content.plCode);
    pl.Text1.setText(content.plName);
    Select(pl.List1, content.plClass);
    pl.Command1.Click();
    pl.Command5.Click();
  }
}

std::string FileName(std::string_view programPath) {
  return std::string(programPath.substr(programPath.rfind('\\') + 1));
}

struct TablesCase {
  Book book;
  int variant;
};

class CrashWorkloadTables : public ::testing::TestWithParam<TablesCase> {};

TEST_P(CrashWorkloadTables, AreStoredAsTheAccountScreensStoreThem) {
  const auto [book, variant] = GetParam();
  const BookFiles& files = PartsOf(book).files;

  DataFolder byScreens;
  TestDesktop desktop(byScreens.Root());
  App app(desktop);
  Form17& start = app.screen<Form17>();
  start.Show();
  (book == Book::Plain ? start.Command1 : start.Command2).Click();
  PressAccountScreens(app, book, variant);
  ASSERT_TRUE(desktop.Messages().empty());

  DataFolder byDriver;
  OpenedBook opened(byDriver.Root(), book);
  EXPECT_EQ(StoreTables(opened, variant), std::nullopt);

  for (std::string_view file : {files.openingBalances, files.plAccounts}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(byDriver.Exists(FileName(file)));
    EXPECT_EQ(byDriver.Bytes(FileName(file)), byScreens.Bytes(FileName(file)));
  }
}

std::string NameOf(const ::testing::TestParamInfo<TablesCase>& info) {
  return std::string(info.param.book == Book::Plain ? "Plain" : "Taxed") +
         std::to_string(info.param.variant);
}

INSTANTIATE_TEST_SUITE_P(BothBooksBothContents, CrashWorkloadTables,
                         ::testing::Values(TablesCase{Book::Plain, 0}, TablesCase{Book::Plain, 1},
                                           TablesCase{Book::Taxed, 0}, TablesCase{Book::Taxed, 1}),
                         NameOf);

}  // namespace
}  // namespace ledgerdesk::crash
