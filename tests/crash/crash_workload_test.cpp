// The driver stores the account tables through the operations that the
// account screens' buttons call: the files it writes are, byte for byte,
// those that a user writes by selecting the same account, typing the same
// text and pressing the same buttons.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/app.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "crash/crash_workload.h"
#include "setup/form20.h"
#include "setup/form6.h"
#include "setup/pl_accounts_screen.h"
#include "shell/form17.h"
#include "support/both_books.h"
#include "support/data_folder.h"
#include "support/test_desktop.h"
#include "support/widget_queries.h"

namespace ledgerdesk::crash {
namespace {

using ledgerdesk::testing::DataFolder;
using ledgerdesk::testing::TestDesktop;

// Content `variant` typed into the book's two account screens, each stored
// by its save button's handler.
void PressAccountScreens(App& app, Book book, int variant) {
  // Sets up the same content the driver uses, but puts it in through widgets and button handlers
  // instead of the operations.
  const TableContent content = TableContentOf(variant);
  // The plain book uses Form6 and the taxed book uses Form20; both are driven through their shared
  // opening balances screen type.
  OpeningBalancesScreen& balances = book == Book::Plain
                                        ? static_cast<OpeningBalancesScreen&>(app.screen<Form6>())
                                        : app.screen<Form20>();
  ASSERT_TRUE(testing::Select(balances.List2, content.balanceCode));
  balances.Text2.setText(content.balance);
  balances.RegisterBalance();
  // Registers the balance before storing the totals, the same order StoreTables uses.
  balances.StoreTotals();
  PLAccountsScreen& pl = ScreensOf(book).plAccounts(app);
  // The look gives member pointers to the code and class lists; where classes is null the book has
  // no class list, which matches the empty class the driver passes.
  const PLAccountsLook& look = PLAccountsLookOf(book);
  ASSERT_TRUE(testing::Select(pl.*look.codes, content.plCode));
  pl.Text1.setText(content.plName);
  if (look.classes != nullptr) {
    ASSERT_TRUE(testing::Select(pl.*look.classes, content.plClass));
  }
  pl.RegisterLine();
  pl.Store();
}

// Keeps only the text after the last backslash; with no backslash, npos + 1 wraps to 0 and the
// whole path is kept.
std::string FileName(std::string_view programPath) {
  return std::string(programPath.substr(programPath.rfind('\\') + 1));
}

struct TablesCase {
  Book book;
  int variant;
};

void PrintTo(const TablesCase& tables, std::ostream* out) {
  *out << testing::BookNameOf(tables.book) << ", content " << tables.variant;
}

class CrashWorkloadTables : public ::testing::TestWithParam<TablesCase> {};

TEST_P(CrashWorkloadTables, AreStoredAsTheAccountScreensStoreThem) {
  const auto [book, variant] = GetParam();
  const BookFiles& files = PartsOf(book).files;

  // Screens and driver work on two separate fresh folders, so each file comes from one side only.
  DataFolder byScreens;
  TestDesktop desktop(byScreens.Root());
  App app(desktop);
  Form17& start = app.screen<Form17>();
  start.Show();
  (book == Book::Plain ? start.Command1 : start.Command2).Click();
  PressAccountScreens(app, book, variant);
  // No message box means every handler finished without complaint, so the bytes compared below are
  // the result of a successful save.
  ASSERT_TRUE(desktop.Messages().empty());

  DataFolder byDriver;
  OpenedBook opened(byDriver.Root(), book);
  EXPECT_EQ(StoreTables(opened, variant), std::nullopt);

  // Each table file must exist in the driver's folder and match the screens' copy byte for byte.
  for (std::string_view file : {files.openingBalances, files.plAccounts}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(byDriver.Exists(FileName(file)));
    EXPECT_EQ(byDriver.Bytes(FileName(file)), byScreens.Bytes(FileName(file)));
  }
}

// Gives test names such as the book's name followed by 0 or 1.
std::string NameOf(const ::testing::TestParamInfo<TablesCase>& info) {
  return std::string(testing::BookNameOf(info.param.book)) + std::to_string(info.param.variant);
}

INSTANTIATE_TEST_SUITE_P(BothBooksBothContents, CrashWorkloadTables,
                         ::testing::Values(TablesCase{Book::Plain, 0}, TablesCase{Book::Plain, 1},
                                           TablesCase{Book::Taxed, 0}, TablesCase{Book::Taxed, 1}),
                         NameOf);

}  // namespace
}  // namespace ledgerdesk::crash
