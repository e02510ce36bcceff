/*
 * Checks how the journal grid's QTableView presents its cells. Numbers are right-aligned and texts
 * left-aligned, the header stays fixed while rows scroll and mirrors the grid's row 0, and header
 * sections are wide enough for their text. Each test opens its screen through the GuiTest helpers
 * and then inspects the view and its header directly.
 */
#include <QHeaderView>
#include <QScrollBar>

#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "setup/form6.h"
#include "shell/form13.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

class GridViewGui : public GuiTest {
 protected:
  // Reads the alignment role from the view's model. Model row 0 is the grid's header row, which
  // the view hides, so row 1 is the first entry.
  Qt::Alignment AlignmentOf(const Form& form, int row, int col) const {
    auto* view = Find<QTableView>(form, "MSFlexGrid1");
    return view->model()->index(row, col).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  }
};

TEST_F(GridViewGui, NumbersStandRightAndTextsLeftSoAmountsLineUpByTheirLastDigit) {
  auto& journal = OpenPlainJournal();
  for (const auto& [amount, description] :
       {std::pair{"50000", "一月分家賃"}, std::pair{"1500", "振込手数料"}}) {
    RegisterPlainEntry(journal, QStringLiteral("0110"), QStringLiteral("100"),
                       QStringLiteral("700"), QString::fromUtf8(amount),
                       QString::fromUtf8(description));
  }
  // Confirms both entries landed, as rows 1 and 2, before their alignment is checked.
  ASSERT_EQ(Cell(journal, "MSFlexGrid1", 2, 6), QStringLiteral("1,500"));

  for (int row : {1, 2}) {
    // Codes sit in columns 2 and 4 and are right-aligned like the number, date and amount columns.
    // Names and the description, in columns 3, 5 and 7, are left-aligned.
    for (int numberColumn : {0, 1, 2, 4, 6}) {
      EXPECT_TRUE(AlignmentOf(journal, row, numberColumn) & Qt::AlignRight)
          << "row " << row << " column " << numberColumn;
    }
    for (int textColumn : {3, 5, 7}) {
      EXPECT_TRUE(AlignmentOf(journal, row, textColumn) & Qt::AlignLeft)
          << "row " << row << " column " << textColumn;
    }
  }
}

TEST_F(GridViewGui, TheHeaderRowStaysInViewWhileTheRowsScroll) {
  auto& journal = OpenPlainJournal();
  Settle();
  auto* view = Find<QTableView>(journal, "MSFlexGrid1");
  QHeaderView* header = view->horizontalHeader();
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  Settle();
  // Guards the check below: if the view could not scroll at all, the header would stay in place
  // trivially.
  ASSERT_GT(view->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(header->isVisible());
  // A QRect's bottom is its last pixel row, so this requires the header to end at or above the
  // viewport's first row, never over the rows.
  EXPECT_LT(header->geometry().bottom(), view->viewport()->geometry().top() + 1);
  for (int col = 0; col < journal.MSFlexGrid1.Cols(); ++col) {
    EXPECT_EQ(view->model()->headerData(col, Qt::Horizontal).toString(),
              QString::fromStdString(journal.MSFlexGrid1.TextMatrix(0, col)));
  }
  // The header row is not shown a second time among the rows.
  EXPECT_TRUE(view->isRowHidden(0));
}

TEST_F(GridViewGui, HeaderTextsAreNeverCut) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();
  Settle();
  auto* view = Find<QTableView>(table, "MSFlexGrid1");
  QHeaderView* header = view->horizontalHeader();
  // Makes sure the loop measures the real header texts rather than empty sections.
  ASSERT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("コードNO"));
  for (int col = 0; col < table.MSFlexGrid1.Cols(); ++col) {
    // Hidden columns are skipped because their sections have no width to compare.
    if (view->isColumnHidden(col)) continue;
    // The section size hint is the width the header needs to show its whole text, so a smaller
    // section would cut it.
    EXPECT_GE(header->sectionSize(col), header->sectionSizeHint(col))
        << table.MSFlexGrid1.TextMatrix(0, col);
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
