// No amount is ever cut on screen, as none is on paper: every grid of every
// screen that shows amounts, over a year of eight-digit figures and negative
// seven-digit ones, gives each amount the room its text takes in the font
// shown. A name its column cuts shows whole in the cell's tooltip. Every
// statement shows all its rows and widgets at once in the window it opens
// with, on a 1366×768 screen.

#include <QAbstractButton>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <string>
#include <utility>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

bool ReadsAsAmount(const QString& text) {
  static const QRegularExpression amount(QStringLiteral("^-?[0-9][0-9,]*$"));
  return amount.match(text).hasMatch();
}

// The room a cell gives its text: the style draws it within a margin on each
// side of the cell's rectangle.
int TextRoom(const QTableView& view, const QModelIndex& cell) {
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return view.visualRect(cell).width() - 2 * margin;
}

// The small laptop screen every statement must fit on whole: 1366×768, less
// the title bar a window manager puts above the window.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kTitleBar = 32;

// The room a button gives its caption inside its bevel.
int CaptionRoom(const QAbstractButton& button) {
  const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  return button.width() - margin;
}

class AmountWidthGui : public GuiTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  const BookWindows& screens() const { return WindowsOf(book()); }

  // Opening balances of tens of millions, and a year whose rent, repairs
  // and refunds run to eight digits in a month and to minus seven digits.
  void SaveTheBook() {
    const BookParts& parts = PartsOf(book());
    CellTable pl("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
    WritePLAccountDefaults(pl, parts.plAccounts);
    SaveGridFile(pl, app.Path(parts.files.plAccounts));

    const OpeningBalanceLayout& layout = parts.openingBalances;
    CellTable opening("MSFlexGrid1", kOpeningBalanceRows, layout.Cols());
    WriteOpeningBalanceDefaults(opening, layout);
    opening.setTextMatrix(2, layout.left.amount, "15000000");    // 110 普通預金
    opening.setTextMatrix(11, layout.left.amount, "30000000");   // 200 建物
    opening.setTextMatrix(kTotalsRow, layout.left.amount, "45000000");
    opening.setTextMatrix(1, layout.right.amount, "20000000");   // 400 借入金
    opening.setTextMatrix(kCapitalRow, layout.right.amount, "25000000");
    opening.setTextMatrix(kTotalsRow, layout.right.amount, "45000000");
    SaveGridFile(opening, app.Path(parts.files.openingBalances));

    TinyJournal journal(book(), {{"0125", "110", "700", "12,000,000", "", "課税"},
                                       {"0225", "110", "700", "1,025,926", "", "課税"},
                                       {"0415", "760", "110", "13,200,000", "課税", ""},
                                       {"0630", "110", "750", "1,200,000", "", ""},
                                       {"1015", "110", "760", "1,404,000", "", "課税"},
                                       {"1231", "400", "110", "21,000,000", "", ""},
                                       {"1231", "770", "200", "11,000,000", "", ""}});
    SaveGridFile(journal, app.Path(parts.files.journal));
    data.Write("data03zei.txt", "10\r\n");
  }

  // Every amount in every grid of the screen's window, against its column.
  // Returns how many of them run to seven digits or more, so that a screen
  // showing no big figure cannot pass unseen.
  int ExpectNoAmountCut(const Form& form, const std::string& when) {
    Settle();
    QWidget* window = WindowOf(form);
    if (!window) return 0;
    int big = 0;
    for (QTableView* view : window->findChildren<QTableView*>()) {
      const QAbstractItemModel& model = *view->model();
      const QFontMetricsF metrics(view->font());
      for (int row = 0; row < model.rowCount(); ++row) {
        if (view->isRowHidden(row)) continue;
        for (int col = 0; col < model.columnCount(); ++col) {
          if (view->isColumnHidden(col)) continue;
          const QModelIndex cell = model.index(row, col);
          const QString text = cell.data().toString();
          if (text.isEmpty() || !ReadsAsAmount(text)) continue;
          if (text.count(QRegularExpression(QStringLiteral("[0-9]"))) >= 7) ++big;
          EXPECT_LE(metrics.horizontalAdvance(text), TextRoom(*view, cell))
              << form.Name() << " " << when << ": \"" << text.toStdString() << "\" in row " << row
              << ", column " << col << " of " << view->objectName().toStdString();
        }
      }
    }
    return big;
  }

  void ExpectBigAmountsWhole(const Form& form, const std::string& when) {
    EXPECT_GT(ExpectNoAmountCut(form, when), 0)
        << form.Name() << " " << when << " shows no big amount";
  }

  // The window at the size it opens with fits the small screen, and every
  // widget stands inside it with its caption whole.
  void ExpectEveryWidgetInside(const Form& form) {
    Settle();
    QWidget* window = WindowOf(form);
    if (!window) return;
    SavePicture(form);
    EXPECT_LE(window->width(), kScreenWidth) << form.Name();
    EXPECT_LE(window->height(), kScreenHeight - kTitleBar) << form.Name();
    for (QWidget* view : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!view->isVisibleTo(window)) continue;
      const std::string name = form.Name() + "." + view->objectName().toStdString();
      EXPECT_TRUE(window->rect().contains(view->geometry()))
          << name << " stands outside the window";
      if (auto* label = qobject_cast<QLabel*>(view); label && !label->wordWrap()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << name << " cuts \"" << label->text().toStdString() << "\"";
      } else if (label) {
        // A hint that wraps shows all its lines.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << name << " cuts the last lines of \"" << label->text().toStdString() << "\"";
      }
      if (auto* button = qobject_cast<QAbstractButton*>(view)) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), CaptionRoom(*button))
            << name << " cuts \"" << button->text().toStdString() << "\"";
      }
    }
  }

  // A statement: besides, every row of every grid is in sight without
  // scrolling.
  void ExpectWholeStatement(const Form& form) {
    ExpectEveryWidgetInside(form);
    QWidget* window = WindowOf(form);
    if (!window) return;
    for (QTableView* view : window->findChildren<QTableView*>()) {
      EXPECT_EQ(view->verticalScrollBar()->maximum(), 0)
          << form.Name() << "." << view->objectName().toStdString() << " scrolls to show its rows";
    }
  }

  // Pictures to look at, not to compare: set LEDGERDESK_SCREENSHOTS to a
  // folder.
  void SavePicture(const Form& form) {
    const QString folder = qEnvironmentVariable("LEDGERDESK_SCREENSHOTS");
    QWidget* window = WindowOf(form);
    if (folder.isEmpty() || !window) return;
    const QString name = QStringLiteral("%1-%2.png").arg(QString::fromLatin1(BookNameOf(book())),
                                                        QString::fromStdString(form.Name()));
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
  }
};

TEST_P(AmountWidthGui, EveryScreenShowsEveryAmountWhole) {
  SaveTheBook();
  const BookWindows& s = screens();
  app.screen<Form17>().Show();
  ClickThrough(app.screen<Form17>(), s.openBook, s.menu(app));
  Form& menu = s.menu(app);

  Form& journal = s.journal(app);
  ClickThrough(menu, s.menuJournal, journal);
  ExpectBigAmountsWhole(journal, "loaded");
  ExpectEveryWidgetInside(journal);
  Form& ledger = s.ledger(app);
  ClickThrough(journal, s.toLedger, ledger);
  Type(ledger, "Text1", QStringLiteral("110"));
  Click(ledger, "Command1");
  ExpectBigAmountsWhole(ledger, "bank");
  ExpectEveryWidgetInside(ledger);
  for (const char* taxLedger : s.taxLedgers) {
    Click(ledger, taxLedger);
    ExpectBigAmountsWhole(ledger, taxLedger);
  }
  ClickThrough(ledger, s.ledgerToMenu, menu);
  ExpectEveryWidgetInside(menu);

  Form& statements = s.statementsMenu(app);
  ClickThrough(menu, s.menuStatements, statements);
  ExpectEveryWidgetInside(statements);
  Form& pl = s.annualPL(app);
  ClickThrough(statements, "Command1", pl);
  Click(pl, "Command1");  // Ｏ  Ｋ
  ExpectBigAmountsWhole(pl, "the year");
  ExpectWholeStatement(pl);
  Form& sheet = s.annualSheet(app);
  ClickThrough(pl, "Command2", sheet);
  Click(sheet, "Command1");
  ExpectBigAmountsWhole(sheet, "the year");
  ExpectWholeStatement(sheet);
  ClickThrough(sheet, "Command2", menu);

  ClickThrough(menu, s.menuStatements, statements);
  Form& monthly = s.monthlyPL(app);
  ClickThrough(statements, "Command2", monthly);
  for (int month = 1; month <= 12; ++month) {
    const std::string button = "Command" + std::to_string(month);
    Click(monthly, button.c_str());
    ExpectBigAmountsWhole(monthly, "month " + std::to_string(month));
  }
  ExpectWholeStatement(monthly);
  Form& monthlySheet = s.monthlySheet(app);
  ClickThrough(monthly, "Command14", monthlySheet);  // 次　頁
  for (int month = 1; month <= 12; ++month) {
    const std::string button = "Command" + std::to_string(month + 1);
    Click(monthlySheet, button.c_str());
    ExpectBigAmountsWhole(monthlySheet, "month " + std::to_string(month));
  }
  ExpectWholeStatement(monthlySheet);
  ClickThrough(monthlySheet, "Command1", menu);

  ClickThrough(menu, s.menuStatements, statements);
  Form& trend = s.trend(app);
  ClickThrough(statements, "Command3", trend);
  for (const char* quarter : {"Command1", "Command4", "Command2", "Command5"}) {
    Click(trend, quarter);
    ExpectBigAmountsWhole(trend, quarter);
  }
  ExpectWholeStatement(trend);
  ClickThrough(trend, "Command3", menu);

  Form& setUp = s.setUp(app);
  ClickThrough(menu, s.menuSetUp, setUp);
  ExpectEveryWidgetInside(setUp);
  Form& accounts = s.balanceAccounts(app);
  ClickThrough(setUp, s.setUpToAccounts, accounts);
  ExpectBigAmountsWhole(accounts, "opening balances");
  ExpectWholeStatement(accounts);
  ClickThrough(accounts, s.nextPage, s.plAccounts(app));
  ExpectNoAmountCut(s.plAccounts(app), "accounts");
  ExpectWholeStatement(s.plAccounts(app));
  EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Books, AmountWidthGui, kBothBooks, BookName);

class CutTextGui : public GuiTest {
 protected:
  // The tooltip the cell shows when the mouse rests on it; empty for none.
  static QString TooltipOver(QTableView& view, const QModelIndex& cell) {
    QToolTip::hideText();
    const bool hidden = QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    EXPECT_TRUE(hidden) << "a tooltip stays";
    view.scrollTo(cell);
    const QPoint at = view.visualRect(cell).center();
    QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
};

TEST_F(CutTextGui, ADescriptionItsColumnCutsShowsWholeInTheTooltipAndAnAmountNeedsNone) {
  const QString description =
      QStringLiteral("A号室　一月分家賃　振込手数料差引後　管理会社経由にて入金確認済み");
  auto& journal = OpenPlainJournal();
  ASSERT_TRUE(Shown(journal));
  RegisterPlainEntry(journal, QStringLiteral("0125"), QStringLiteral("110"), QStringLiteral("700"),
                     QStringLiteral("12000000"), description);
  ASSERT_TRUE(desktop.messages.empty());
  Settle();

  auto* view = Find<QTableView>(journal, "MSFlexGrid1");
  ASSERT_NE(view, nullptr);
  const JournalLayout& layout = PartsOf(Book::Plain).journal;
  const QModelIndex described = view->model()->index(1, layout.description);
  const QModelIndex amount = view->model()->index(1, layout.amount);
  ASSERT_EQ(described.data().toString(), description);
  ASSERT_EQ(amount.data().toString(), QStringLiteral("12,000,000"));
  ASSERT_GT(QFontMetricsF(view->font()).horizontalAdvance(description), TextRoom(*view, described))
      << "the description fits its column; the test needs a longer one";

  EXPECT_EQ(TooltipOver(*view, amount), QString());
  EXPECT_EQ(TooltipOver(*view, described), description);
  EXPECT_EQ(TooltipOver(*view, amount), QString());
  QToolTip::hideText();
}

}  // namespace
}  // namespace ledgerdesk::testing
