#include <QScrollBar>
#include <QTableView>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

// A book's saved account list and journal: rent in every quarter, a repair in
// April, refunded in part in October.
class TrendGui : public GuiTest {
 protected:
  void SaveBook(Book book) {
    const BookParts& parts = PartsOf(book);
    CellTable pl("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
    WritePLAccountDefaults(pl, parts.plAccounts);
    SaveGridFile(pl, app.Path(parts.files.plAccounts));
    TinyJournal journal(book, {{"110", "100", "700", "108,000", "", "課税"},
                                     {"415", "760", "100", "54,000", "課税", ""},
                                     {"710", "100", "700", "108,000", "", "課税"},
                                     {"1020", "100", "760", "10,800", "", "課税"}});
    SaveGridFile(journal, app.Path(parts.files.journal));
    data.Write("data03zei.txt", "8\r\n");
  }

  void PressTheFourQuarters(const Form& trend) {
    for (const char* quarter : {"Command1", "Command4", "Command2", "Command5"}) {
      Click(trend, quarter);
    }
  }

  // The cell the user sees at a point of the grid, whichever view of its
  // cells shows it there.
  static QModelIndex CellSeenAt(QTableView& grid, QPoint at) {
    QWidget* under = grid.childAt(at);
    for (QWidget* widget = under; widget != nullptr && widget != &grid;
         widget = widget->parentWidget()) {
      if (auto* view = qobject_cast<QTableView*>(widget)) {
        return view->indexAt(view->viewport()->mapFrom(&grid, at));
      }
    }
    return grid.indexAt(grid.viewport()->mapFrom(&grid, at));
  }

  // Scrolled to December, each line still shows its code and its name at
  // the left of the table.
  void ExpectCodesAndNamesInSightAtDecember(Book book) {
    SaveBook(book);
    const bool plain = book == Book::Plain;
    app.screen<Form17>().Show();
    Click(app.screen<Form17>(), plain ? "Command1" : "Command2");
    Form& menu = plain ? static_cast<Form&>(app.screen<Form13>()) : app.screen<Form19>();
    Form& statements = plain ? static_cast<Form&>(app.screen<Form9>()) : app.screen<Form26>();
    Form& trend = plain ? static_cast<Form&>(app.screen<Form8>()) : app.screen<Form31>();
    Click(menu, plain ? "Command3" : "Command4");  // 試　算　表
    Click(statements, "Command3");
    ASSERT_TRUE(Shown(trend));
    PressTheFourQuarters(trend);
    Settle();
    auto* grid = Find<QTableView>(trend, "MSFlexGrid1");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0) << "the months fit; nothing scrolls";

    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    Settle();
    const int line = 7;  // 修繕費
    const int december = grid->model()->columnCount() - 3;
    const int y =
        grid->viewport()->y() + grid->visualRect(grid->model()->index(line, 0)).center().y();
    const int left = grid->viewport()->x();
    const QModelIndex code = CellSeenAt(*grid, QPoint(left + 4, y));
    EXPECT_EQ(code.row(), line);
    EXPECT_EQ(code.column(), 0);
    const QModelIndex name = CellSeenAt(*grid, QPoint(left + grid->columnWidth(0) + 4, y));
    EXPECT_EQ(name.column(), 1);
    EXPECT_EQ(name.data().toString(), QStringLiteral("修繕費"));
    EXPECT_GE(grid->visualRect(grid->model()->index(line, december)).left(),
              grid->columnWidth(0) + grid->columnWidth(1))
        << "December stands under the codes and names";
  }
};

TEST_F(TrendGui, ThePlainCodesAndNamesStayInSightWhileTheMonthsScroll) {
  ExpectCodesAndNamesInSightAtDecember(Book::Plain);
}

TEST_F(TrendGui, TheTaxedCodesAndNamesStayInSightWhileTheMonthsScroll) {
  ExpectCodesAndNamesInSightAtDecember(Book::Taxed);
}

TEST_F(TrendGui, ThePlainTableFromTheStatementsMenuQuarterByQuarter) {
  SaveBook(Book::Plain);
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command3");  // 試　算　表
  auto& statements = app.screen<Form9>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command3");  // 月次推移損益計算書
  auto& trend = app.screen<Form8>();
  ASSERT_TRUE(Shown(trend));
  EXPECT_FALSE(Shown(statements));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 2), QString());

  PressTheFourQuarters(trend);

  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 2), QStringLiteral("108,000"));   // January
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 5), QStringLiteral("54000"));     // April
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 8), QStringLiteral("108000"));    // July
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 11), QStringLiteral("-10800"));   // October
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 21, 11), QStringLiteral("10,800"));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 21, 13), QStringLiteral("0"));       // December

  Click(trend, "Command3");  // メニュー
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(trend));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 0, 0), QString());
}

TEST_F(TrendGui, TheTaxedTableFromTheStatementsMenuQuarterByQuarter) {
  SaveBook(Book::Taxed);
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command2");
  auto& menu = app.screen<Form19>();
  Click(menu, "Command4");  // 試　算　表
  auto& statements = app.screen<Form26>();
  ASSERT_TRUE(Shown(statements));
  Click(statements, "Command3");  // 月次推移損益計算書
  auto& trend = app.screen<Form31>();
  ASSERT_TRUE(Shown(trend));

  PressTheFourQuarters(trend);

  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 3), QStringLiteral("100,000"));   // January
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 6), QStringLiteral("50,000"));    // April
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 9), QStringLiteral("100,000"));   // July
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 7, 12), QStringLiteral("-10,000"));  // October

  // The close box leads back to the book's menu with the table emptied.
  ASSERT_NE(WindowOf(trend), nullptr);
  WindowOf(trend)->close();
  Settle();
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(trend));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", 1, 3), QString());
}

}  // namespace
}  // namespace ledgerdesk::testing
