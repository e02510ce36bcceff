/*
 * Tests the journal screen through its real window. They check that a typed line reaches the grid,
 * the next-number label, the focus and the stored files. They also check the tab order, the red
 * validation label for a bad date, and, for both books, that the view keeps a just-registered or
 * corrected line in sight. JournalViewGui is parameterised over Book and takes each book's control
 * names and columns from WindowsOf and PartsOf, so its test body serves both books.
 */
#include <QScrollBar>

#include "books/grid_file.h"
#include "journal/form2.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

class JournalGui : public GuiTest {};

TEST_F(JournalGui, RegistersALineTypedIntoTheWindow) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command2");
  auto& journal = app.screen<form2>();
  ASSERT_TRUE(Shown(journal));
  EXPECT_EQ(WindowOf(journal)->windowTitle(), QStringLiteral("form2"));

  RegisterPlainEntry(journal, QStringLiteral("0110"), QStringLiteral("100"), QStringLiteral("700"),
                     QStringLiteral("50000"), QStringLiteral("一月分家賃　山田様"));

  // Grid rows are counted from the header row 0, so the first entry is row 1. The date "0110"
  // shows as 110, code 100 shows its account name, and 50000 gains a thousands separator.
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 1), QStringLiteral("110"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 3), QStringLiteral("現金"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 5), QStringLiteral("賃貸料"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 6), QStringLiteral("50,000"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 7), QStringLiteral("一月分家賃　山田様"));
  EXPECT_EQ(LabelText(journal, "Label12"), QStringLiteral("2"));
  EXPECT_EQ(Find<QLineEdit>(journal, "Text1")->text(), QString());
  // The caret waits at the start of the date for the next line.
  EXPECT_EQ(WindowOf(journal)->focusWidget(), Find<QLineEdit>(journal, "Text1"));
  EXPECT_EQ(Find<QLineEdit>(journal, "Text1")->cursorPosition(), 0);

  // The stored journal holds tab-separated fields with CRLF line ends, and this compares its first
  // line only. The number file holds the next voucher number, 2.
  const std::string stored = data.Read("data03c.txt");
  EXPECT_EQ(stored.substr(0, stored.find("\r\n")), "1\t110\t100\t現金\t700\t賃貸料\t50,000\t一月分家賃　山田様");
  EXPECT_EQ(data.Bytes("data03no.txt"), "2\r\n");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(JournalGui, TabRunsThroughTheEntryFieldsToOk) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command2");
  auto& journal = app.screen<form2>();
  const char* order[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Text7", "Command2"};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget* next = Find<QWidget>(journal, order[i - 1])->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName().toStdString(), order[i]) << "after " << order[i - 1];
  }
}

TEST_F(JournalGui, ShowsTheRedMessageForAWrongDate) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command2");
  auto& journal = app.screen<form2>();
  // A date the screen cannot read is refused on the label in red, and nothing is written to the
  // journal file.
  Type(journal, "Text1", QStringLiteral("一月"));
  Click(journal, "Command1");
  auto* message = Find<QLabel>(journal, "Label10");
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->text().isEmpty());
  EXPECT_TRUE(message->styleSheet().contains(QStringLiteral("ff0000"), Qt::CaseInsensitive));
  EXPECT_FALSE(data.Exists("data03c.txt"));
}

// A book with more lines than its journal window shows at once.
class JournalViewGui : public GuiTest, public ::testing::WithParamInterface<Book> {
 protected:
  // With header row 0, the stored lines occupy grid rows 1 to 40, and the next line registered
  // lands in row 41.
  static constexpr int kStored = 40;

  const BookWindows& windows() const { return WindowsOf(GetParam()); }

  // Writes the journal file and the voucher-number file (set to 41) directly, then opens the book
  // by its own button names, so the screen starts with 40 lines loaded.
  Form& OpenLongJournal() {
    std::vector<JournalLine> lines;
    for (int n = 1; n <= kStored; ++n) {
      lines.push_back(TypedLine("0110", "110", "700", "1,000", "家賃" + std::to_string(n)));
    }
    const BookFiles& files = PartsOf(GetParam()).files;
    TinyJournal stored(GetParam(), lines);
    SaveGridFile(stored, app.Path(files.journal));
    WriteOneLineFile(app.Path(files.voucherNo), std::to_string(kStored + 1));
    app.screen<Form17>().Show();
    Click(app.screen<Form17>(), windows().openBook);
    Click(windows().menu(app), windows().menuJournal);
    Form& journal = windows().journal(app);
    EXPECT_TRUE(Shown(journal));
    Settle();
    return journal;
  }

  // Whether the whole row stands in the grid's visible rows.
  bool InSight(const Form& journal, int row) const {
    auto* view = Find<QTableView>(journal, "MSFlexGrid1");
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // visualRect is invalid for a row the model does not have. Requiring both the top and the
    // bottom inside the viewport rejects a row that is only partly shown.
    return cell.isValid() && cell.top() >= 0 && cell.bottom() < view->viewport()->height();
  }
};

INSTANTIATE_TEST_SUITE_P(Books, JournalViewGui, kBothBooks, BookName);

TEST_P(JournalViewGui, TheLineJustRegisteredOrRecalledStaysInSight) {
  Form& journal = OpenLongJournal();
  // Row 41 must start out of sight, or the checks after registering and recalling would prove
  // nothing.
  ASSERT_FALSE(InSight(journal, kStored + 1)) << "the window shows every row at once";
  auto* view = Find<QTableView>(journal, "MSFlexGrid1");
  Type(journal, "Text1", QStringLiteral("0120"));
  Type(journal, windows().debitBox, QStringLiteral("760"));
  Type(journal, windows().creditBox, QStringLiteral("100"));
  Type(journal, windows().amountBox, QStringLiteral("3000"));
  Type(journal, windows().descriptionBox, QStringLiteral("鍵交換"));
  Click(journal, windows().registerOk);
  Settle();
  // The description column differs between books, so it comes from the book's journal layout.
  ASSERT_EQ(Cell(journal, "MSFlexGrid1", kStored + 1, PartsOf(GetParam()).journal.description),
            QStringLiteral("鍵交換"));
  EXPECT_TRUE(InSight(journal, kStored + 1));

  // A line far above, recalled and corrected, is shown where it stands.
  Type(journal, windows().recallBox, QStringLiteral("2"));
  Click(journal, windows().recall);
  Settle();
  EXPECT_TRUE(InSight(journal, 2));
  // Scrolls away from the recalled row first, so the correction itself must bring row 2 back into
  // view.
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  Settle();
  ASSERT_FALSE(InSight(journal, 2));
  Type(journal, windows().amountBox, QStringLiteral("2000"));
  Click(journal, windows().correctionOk);
  Settle();
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 2, PartsOf(GetParam()).journal.amount),
            QStringLiteral("2,000"));
  EXPECT_TRUE(InSight(journal, 2));
  // Neither registering nor correcting raised a message box.
  EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace ledgerdesk::testing
