#include <QScrollBar>
#include <QTableView>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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
#include "qt/book_windows.h"
#include "support/both_books.h"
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

  // The book opened from the edition screen and its month-by-month table
  // from the statements menu, left shown.
  Form& OpenTrend(Book book) {
    const BookWindows& windows = WindowsOf(book);
    app.screen<Form17>().Show();
    Click(app.screen<Form17>(), windows.openBook);
    Click(windows.menu(app), windows.menuStatements);
    Form& statements = windows.statementsMenu(app);
    EXPECT_TRUE(Shown(statements));
    Click(statements, "Command3");  // 月次推移損益計算書
    Form& trend = windows.trend(app);
    EXPECT_TRUE(Shown(trend));
    EXPECT_FALSE(Shown(statements));
    return trend;
  }
};

class TrendBookGui : public TrendGui, public ::testing::WithParamInterface<Book> {};

// Scrolled to December, each line still shows its code and its name at the
// left of the table.
TEST_P(TrendBookGui, TheCodesAndNamesStayInSightWhileTheMonthsScroll) {
  SaveBook(GetParam());
  Form& trend = OpenTrend(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Books, TrendBookGui, kBothBooks, BookName);

// How a table is left: by its "メニュー" or by its close box; either way the
// book's menu comes back and the table is emptied.
enum class Leaving { MenuButton, CloseBox };

struct QuarterCase {
  Book book;
  // The cells the four quarters fill: (row, column, text).
  std::vector<std::tuple<int, int, const char*>> cells;
  Leaving leaving;
  int emptiedRow;  // a row, and column, the leaving empties
  int emptiedCol;
};

void PrintTo(const QuarterCase& c, std::ostream* out) {
  *out << BookNameOf(c.book) << (c.leaving == Leaving::MenuButton ? ", by the menu button" : ", by the close box");
}

class TrendQuarters : public TrendGui, public ::testing::WithParamInterface<QuarterCase> {};

TEST_P(TrendQuarters, FillTheTableFromTheStatementsMenuQuarterByQuarter) {
  const QuarterCase& c = GetParam();
  SaveBook(c.book);
  Form& trend = OpenTrend(c.book);
  const auto& [firstRow, firstCol, firstText] = c.cells.front();
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", firstRow, firstCol), QString());

  PressTheFourQuarters(trend);

  EXPECT_TRUE(desktop.messages.empty());
  for (const auto& [row, col, text] : c.cells) {
    EXPECT_EQ(Cell(trend, "MSFlexGrid1", row, col), QString::fromUtf8(text))
        << "row " << row << ", column " << col;
  }

  if (c.leaving == Leaving::MenuButton) {
    Click(trend, "Command3");  // メニュー
  } else {
    ASSERT_NE(WindowOf(trend), nullptr);
    WindowOf(trend)->close();
    Settle();
  }
  EXPECT_TRUE(Shown(WindowsOf(c.book).menu(app)));
  EXPECT_FALSE(Shown(trend));
  EXPECT_EQ(Cell(trend, "MSFlexGrid1", c.emptiedRow, c.emptiedCol), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Books, TrendQuarters,
    ::testing::Values(
        // The plain table writes a later quarter's first month bare.
        QuarterCase{Book::Plain,
                    {{1, 2, "108,000"},   // January
                     {7, 5, "54000"},     // April
                     {1, 8, "108000"},    // July
                     {7, 11, "-10800"},   // October
                     {21, 11, "10,800"},
                     {21, 13, "0"}},      // December
                    Leaving::MenuButton, 0, 0},
        // The taxed one shows the amounts net of tax.
        QuarterCase{Book::Taxed,
                    {{1, 3, "100,000"},    // January
                     {7, 6, "50,000"},     // April
                     {1, 9, "100,000"},    // July
                     {7, 12, "-10,000"}},  // October
                    Leaving::CloseBox, 1, 3}),
    [](const auto& test) { return std::string(BookNameOf(test.param.book)); });

}  // namespace
}  // namespace ledgerdesk::testing
