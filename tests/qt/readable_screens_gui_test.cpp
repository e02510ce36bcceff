// Every word on every screen can be read on a small laptop, in both books,
// with the longest account names a user can give and eight- and nine-digit
// figures: every grid cell and heading shows whole in its column, every
// statement and account table shows all its rows and columns (the
// month-by-month tables keep their codes and names in sight while the months
// scroll), every label and notice box shows its whole text without a scroll
// bar, wrapping between phrases only, every list shows at least five whole
// items, every window with its title bar fits a 1366×728 work area (a
// 768-pixel screen under a 40-pixel panel), and no widget shows its own name
// in place of a text.

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <set>
#include <string>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "platform/line_breaks.h"
#include "platform/text_width.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "qt/wrapped_text.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form22.h"
#include "shell/form23.h"
#include "shell/form32.h"
#include "shell/form34.h"
#include "shell/form36.h"
#include "shell/form37.h"
#include "shell/form38.h"
#include "shell/form39.h"
#include "shell/form40.h"
#include "shell/form41.h"
#include "shell/form47.h"
#include "shell/form48.h"
#include "support/both_books.h"
#include "support/journal_builder.h"
#include "support/month_buttons.h"

namespace ledgerdesk::testing {
namespace {

// The work area of a 1366×768 screen under a 40-pixel panel, and the title
// bar a window manager puts above each window.
constexpr int kWorkAreaWidth = 1366;
constexpr int kWorkAreaHeight = 728;
constexpr int kTitleBar = 30;
// The most rows a statement's or an account table's grid has.
constexpr int kStatementRows = 26;

// Names as long as a user may give them, for the user-named rows of both
// account tables.
const std::vector<std::string> kLongAssetNames = {
    "駐車場舗装及び照明設備工事分", "太陽光発電設備一式前払保守料", "共用部分防犯カメラ設置工事費",
    "敷地内駐輪場屋根改修工事前払", "管理組合修繕積立金預託金口座"};
const std::vector<std::string> kLongLiabilityNames = {
    "入居者預り保証金及び更新料等", "設備資金借入金第二回分割返済", "未払固定資産税及び都市計画税"};
const std::vector<std::string> kLongPLNames = {
    "駐車場及び自販機設置料収入等", "管理会社への建物管理委託手数", "共用部分電気料金及び水道料金",
    "入居者募集広告宣伝費及び謝礼", "税理士及び司法書士への報酬等", "敷地内清掃及び植栽管理委託費"};

const std::string& NameAt(const std::vector<std::string>& names, std::size_t at) {
  return names[at % names.size()];
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The room a cell gives its text: the style draws it within a margin on each
// side of the cell's rectangle.
int TextRoom(const QTableView& view, int width) {
  return width - 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
}

// The text a widget shows of its own, if it is a widget that shows one.
std::optional<QString> OwnText(const QWidget& view) {
  if (const auto* label = qobject_cast<const QLabel*>(&view)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&view)) return button->text();
  if (const auto* box = qobject_cast<const QLineEdit*>(&view)) return box->text();
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(&view)) return box->toPlainText();
  return std::nullopt;
}

// Where the lines of a text may part: the ends of its phrases.
std::set<qsizetype> PhraseEnds(const QString& text) {
  std::set<qsizetype> ends;
  qsizetype at = 0;
  for (const std::string& phrase : PhrasesOf(text.toStdString())) {
    at += Q(phrase).size();
    ends.insert(at);
  }
  return ends;
}

// Pictures to look at, not to compare: set LEDGERDESK_SCREENSHOTS to a
// folder.
void SaveScreenshot(QWidget& window, QString name) {
  const QString folder = qEnvironmentVariable("LEDGERDESK_SCREENSHOTS");
  if (folder.isEmpty()) return;
  name.replace(u' ', u'_');
  EXPECT_TRUE(window.grab().save(folder + u'/' + name + QStringLiteral(".png")));
}

// Checks of every widget in one screen's window, each failure naming the
// screen, the moment and the widget.
class Readability {
 public:
  Readability(const Form& form, std::string when)
      : at_(form.Name() + " " + std::move(when) + ": "), form_(form) {}

  // The window and every widget shown in it.
  void Everything(const QWidget& window) const {
    EXPECT_LE(window.width(), kWorkAreaWidth) << at_ << "the window is too wide";
    EXPECT_LE(window.height() + kTitleBar, kWorkAreaHeight) << at_ << "the window is too tall";
    for (QWidget* view : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (view->isVisibleTo(&window)) Widget(window, *view);
    }
  }

 private:
  void Widget(const QWidget& window, QWidget& view) const {
    const std::string name = form_.Name() + "." + view.objectName().toStdString();
    if (const std::optional<QString> text = OwnText(view)) {
      EXPECT_NE(*text, view.objectName()) << at_ << name << " shows its own name";
    }
    // A widget that takes no room (a page's absent picture) stands nowhere.
    EXPECT_TRUE(view.geometry().isEmpty() || window.rect().contains(view.geometry()))
        << at_ << name << " stands outside the window";
    if (auto* label = qobject_cast<QLabel*>(&view)) Label(*label, name);
    if (auto* button = qobject_cast<QAbstractButton*>(&view)) Button(*button, name);
    if (auto* box = qobject_cast<QPlainTextEdit*>(&view)) Box(*box, name);
    if (auto* list = qobject_cast<QListWidget*>(&view)) List(*list, name);
    if (auto* grid = qobject_cast<QTableView*>(&view)) Grid(*grid, name);
    if (auto* box = qobject_cast<QLineEdit*>(&view)) LineBox(*box, name);
  }

  // A box with a limit shows as many full-width characters as it holds.
  void LineBox(const QLineEdit& box, const std::string& name) const {
    if (box.maxLength() >= 32767) return;
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const QString longest(box.maxLength(), QChar(0x6F22));  // 漢
    EXPECT_LE(QFontMetricsF(box.font()).horizontalAdvance(longest), box.width() - 2 * frame - 4)
        << at_ << name << " cannot show the " << box.maxLength() << " characters it holds";
  }

  void Label(const QLabel& label, const std::string& name) const {
    const QString text = label.text();
    if (text.isEmpty()) return;
    const QRect room = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    const QFontMetricsF metrics(label.font());
    if (!label.wordWrap()) {
      EXPECT_LE(metrics.horizontalAdvance(text), room.width())
          << at_ << name << " cuts \"" << text.toStdString() << "\"";
      EXPECT_LE(metrics.tightBoundingRect(text).height(), room.height())
          << at_ << name << " cuts the top or foot of \"" << text.toStdString() << "\"";
      return;
    }
    const QStringList lines = qt::WrappedLines(text, metrics, room.width());
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line), room.width())
          << at_ << name << " cuts its line \"" << line.toStdString() << "\"";
    }
    EXPECT_LE(lines.size() * metrics.lineSpacing(), room.height())
        << at_ << name << " cuts the last of its " << lines.size() << " lines \""
        << lines.join(u'/').toStdString() << "\"";
  }

  void Button(const QAbstractButton& button, const std::string& name) const {
    const int room = button.width() - button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr,
                                                                  &button);
    EXPECT_LE(button.fontMetrics().horizontalAdvance(button.text()), room)
        << at_ << name << " cuts \"" << button.text().toStdString() << "\"";
  }

  // The whole text in sight without scrolling, its lines parted between
  // phrases only.
  void Box(const QPlainTextEdit& box, const std::string& name) const {
    EXPECT_EQ(box.verticalScrollBar()->maximum(), 0) << at_ << name << " needs a scroll bar";
    EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0) << at_ << name << " scrolls sideways";
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
      const QString shown = block.text();
      QString text = shown;
      text.remove(QChar::LineSeparator);
      const std::set<qsizetype> ends = PhraseEnds(text);
      const QTextLayout* layout = block.layout();
      for (int line = 1; line < layout->lineCount(); ++line) {
        const qsizetype start = layout->lineAt(line).textStart();
        const qsizetype inText = start - shown.left(start).count(QChar::LineSeparator);
        EXPECT_TRUE(ends.contains(inText))
            << at_ << name << " breaks a word: \"" << text.left(inText).toStdString() << "\" / \""
            << text.mid(inText).toStdString() << "\"";
      }
    }
  }

  // Five whole items at least, or every item of a shorter list (the four tax
  // classes).
  void List(const QListWidget& list, const std::string& name) const {
    if (list.count() == 0) return;
    const int whole = list.viewport()->height() / list.sizeHintForRow(0);
    EXPECT_GE(whole, std::min(5, list.count()))
        << at_ << name << " shows " << whole << " whole items";
  }

  // Every cell whole in its column; every column in sight but where the
  // grid keeps some still while the others scroll sideways, and every row of
  // a statement or an account table (no more than a header, 24 accounts and
  // the totals) in sight too.
  void Grid(const QTableView& view, const std::string& name) const {
    const QAbstractItemModel& model = *view.model();
    const bool frozen = view.findChild<QTableView*>() != nullptr;
    if (!frozen) {
      EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << at_ << name << " scrolls sideways";
    }
    if (model.rowCount() <= kStatementRows) {
      EXPECT_EQ(view.verticalScrollBar()->maximum(), 0)
          << at_ << name << " scrolls to show its rows";
    }
    const QFontMetricsF metrics(view.font());
    const QHeaderView& header = *view.horizontalHeader();
    for (int col = 0; col < model.columnCount(); ++col) {
      if (view.isColumnHidden(col)) continue;
      const int room = TextRoom(view, view.columnWidth(col));
      if (header.isVisible()) {
        EXPECT_LE(header.sectionSizeHint(col), header.sectionSize(col))
            << at_ << name << " cuts the heading of column " << col << " \""
            << model.headerData(col, Qt::Horizontal).toString().toStdString() << "\"";
      }
      for (int row = 0; row < model.rowCount(); ++row) {
        if (view.isRowHidden(row)) continue;
        const QString text = model.index(row, col).data().toString();
        if (text.isEmpty()) continue;
        EXPECT_LE(metrics.horizontalAdvance(text), room)
            << at_ << name << " cuts \"" << text.toStdString() << "\" in row " << row
            << ", column " << col;
      }
    }
  }

  std::string at_;
  const Form& form_;
};

class ReadableScreensGui : public GuiTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  const BookWindows& screens() const { return WindowsOf(book()); }
  bool taxed() const { return book() == Book::Taxed; }

  // The account tables with every user-named row named as long as a name
  // may be, nine-digit opening balances, and a year whose figures run to
  // nine digits, some of them below zero, on those accounts.
  void SaveTheBook() {
    const BookParts& parts = PartsOf(book());
    for (const auto* names : {&kLongAssetNames, &kLongLiabilityNames, &kLongPLNames}) {
      for (const std::string& name : *names) ASSERT_EQ(CharCount(name), kAccountNameChars) << name;
    }
    CellTable pl("MSFlexGrid1", kPLAccountRows, parts.plAccounts.Cols());
    WritePLAccountDefaults(pl, parts.plAccounts);
    std::size_t next = 0;
    for (const int row : {3, 12, 13, 14, 15, 16}) {
      pl.setTextMatrix(row, parts.plAccounts.name, NameAt(kLongPLNames, next++));
    }
    SaveGridFile(pl, app.Path(parts.files.plAccounts));

    const OpeningBalanceLayout& layout = parts.openingBalances;
    CellTable opening("MSFlexGrid1", kOpeningBalanceRows, layout.Cols());
    WriteOpeningBalanceDefaults(opening, layout);
    for (int row = 1; row <= kLastAccountRow; ++row) {
      if (opening.TextMatrix(row, layout.left.name).empty()) {
        opening.setTextMatrix(row, layout.left.name, NameAt(kLongAssetNames, row));
      }
      if (opening.TextMatrix(row, layout.right.name).empty()) {
        opening.setTextMatrix(row, layout.right.name, NameAt(kLongLiabilityNames, row));
      }
    }
    opening.setTextMatrix(1, layout.left.amount, "50,000,000");    // 100 現金
    opening.setTextMatrix(2, layout.left.amount, "123,456,789");   // 110 普通預金
    opening.setTextMatrix(11, layout.left.amount, "300,000,000");  // 200 建物
    opening.setTextMatrix(kTotalsRow, layout.left.amount, "473456789");
    opening.setTextMatrix(1, layout.right.amount, "200,000,000");  // 400 借入金
    opening.setTextMatrix(kCapitalRow, layout.right.amount, "273,456,789");
    opening.setTextMatrix(kTotalsRow, layout.right.amount, "473456789");
    SaveGridFile(opening, app.Path(parts.files.openingBalances));

    auto line = [&](const char* date, const char* debit, const char* credit, const char* amount,
                    const char* debitClass, const char* creditClass, const char* description) {
      JournalLine journalLine{date, debit, credit, amount, debitClass, creditClass};
      journalLine.debitName = NameOf(debit, opening, pl);
      journalLine.creditName = NameOf(credit, opening, pl);
      journalLine.description = description;
      return journalLine;
    };
    TinyJournal journal(
        book(),
        {line("0115", "110", "700", "123,456,789", "", "課税", "A号室　1月分家賃"),
         line("0210", "290", "110", "98,765,432", "課税", "", "駐車場舗装工事"),
         line("0315", "110", "720", "87,654,321", "", "課税", "駐車場使用料"),
         line("0420", "810", "110", "234,567,890", "課税", "", "管理委託料　年額"),
         line("0525", "820", "100", "45,678,901", "課税", "", "共用部分電気料金"),
         line("0630", "110", "440", "100,000,000", "", "", "保証金預り"),
         line("0731", "830", "110", "12,345,678", "課税", "", "入居者募集広告"),
         line("0831", "840", "110", "9,876,543", "課税", "", "税理士報酬"),
         line("0930", "850", "110", "1,234,567", "課税", "", "植栽管理"),
         line("1031", "110", "700", "123,456,789", "", "課税", "B号室　10月分家賃"),
         line("1130", "300", "110", "55,555,555", "課税", "", "防犯カメラ設置"),
         line("1231", "770", "200", "11,000,000", "", "", "減価償却費")});
    SaveGridFile(journal, app.Path(parts.files.journal));
    data.Write("data03zei.txt", "10\r\n");
  }

  std::string NameOf(const char* code, const CellTable& opening, const CellTable& pl) const {
    const std::string text = code;
    const int number = std::stoi(text);
    const OpeningBalanceLayout& layout = PartsOf(book()).openingBalances;
    if (number >= 700) return pl.TextMatrix((number - 690) / 10, PartsOf(book()).plAccounts.name);
    if (number >= 400) return opening.TextMatrix((number - 390) / 10, layout.right.name);
    return opening.TextMatrix((number - 90) / 10, layout.left.name);
  }

  void ExpectReadable(const Form& form, const std::string& when) {
    Settle();
    QWidget* window = WindowOf(form);
    if (!window) return;
    const QString book = QString::fromLatin1(BookNameOf(this->book()));
    SaveScreenshot(*window, QStringLiteral("%1-%2-%3").arg(book, Q(form.Name()), Q(when)));
    Readability(form, when).Everything(*window);
  }
};

TEST_P(ReadableScreensGui, EveryScreenShowsEveryWordWhole) {
  SaveTheBook();
  const BookWindows& s = screens();
  app.screen<Form17>().Show();
  ExpectReadable(app.screen<Form17>(), "start");
  ClickThrough(app.screen<Form17>(), s.openBook, s.menu(app));
  Form& menu = s.menu(app);
  ExpectReadable(menu, "open");

  Form& journal = s.journal(app);
  ClickThrough(menu, s.menuJournal, journal);
  ExpectReadable(journal, "loaded");
  Form& ledger = s.ledger(app);
  ClickThrough(journal, s.toLedger, ledger);
  ExpectReadable(ledger, "empty");
  for (const char* code : {"110", "290", "440", "810"}) {
    Type(ledger, "Text1", QString::fromLatin1(code));
    Click(ledger, "Command1");
    ExpectReadable(ledger, std::string("account ") + code);
    Click(ledger, taxed() ? "Command2" : "Command3");  // クリアー
  }
  for (const char* taxLedger : s.taxLedgers) {
    Click(ledger, taxLedger);
    ExpectReadable(ledger, taxLedger);
  }
  ClickThrough(ledger, s.ledgerToMenu, menu);

  Form& statements = s.statementsMenu(app);
  ClickThrough(menu, s.menuStatements, statements);
  ExpectReadable(statements, "open");
  Form& pl = s.annualPL(app);
  ClickThrough(statements, "Command1", pl);
  ExpectReadable(pl, "prepared");
  Click(pl, "Command1");
  ChooseListItem(pl, "List1", QStringLiteral("650,000"));
  ExpectReadable(pl, "the year");
  Form& sheet = s.annualSheet(app);
  ClickThrough(pl, "Command2", sheet);
  Click(sheet, "Command1");
  ExpectReadable(sheet, "the year");
  ClickThrough(sheet, "Command2", menu);

  ClickThrough(menu, s.menuStatements, statements);
  Form& monthly = s.monthlyPL(app);
  ClickThrough(statements, "Command2", monthly);
  ExpectReadable(monthly, "prepared");
  Form& monthlySheet = s.monthlySheet(app);
  ClickThrough(monthly, "Command14", monthlySheet);  // 次頁 before any month
  ExpectReadable(monthlySheet, "no month yet");
  ClickThrough(monthlySheet, "Command15", monthly);  // 前頁に戻る
  for (int month = 1; month <= 12; ++month) {
    Click(monthly, MonthlyPLButton(app, book(), month).Name().c_str());
    ExpectReadable(monthly, "month " + std::to_string(month));
  }
  ClickThrough(monthly, "Command14", monthlySheet);
  for (int month = 1; month <= 12; ++month) {
    Click(monthlySheet, MonthlySheetButton(app, book(), month).Name().c_str());
    ExpectReadable(monthlySheet, "month " + std::to_string(month));
  }
  ClickThrough(monthlySheet, "Command1", menu);

  ClickThrough(menu, s.menuStatements, statements);
  Form& trend = s.trend(app);
  ClickThrough(statements, "Command3", trend);
  ExpectReadable(trend, "prepared");
  for (const char* quarter : {"Command1", "Command4", "Command2", "Command5"}) {
    Click(trend, quarter);
    ExpectReadable(trend, quarter);
  }
  ClickThrough(trend, "Command3", menu);

  Form& setUp = s.setUp(app);
  ClickThrough(menu, s.menuSetUp, setUp);
  ExpectReadable(setUp, "open");
  Form& accounts = s.balanceAccounts(app);
  ClickThrough(setUp, s.setUpToAccounts, accounts);
  ExpectReadable(accounts, "loaded");
  ClickThrough(accounts, s.nextPage, s.plAccounts(app));
  ExpectReadable(s.plAccounts(app), "loaded");
  EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Books, ReadableScreensGui, kBothBooks, BookName);

// The pages of explanations, help and support, as each first opens.
class ReadablePagesGui : public GuiTest {
 protected:
  template <typename Page>
  void ExpectReadable() {
    Form& page = app.screen<Page>();
    page.Show();
    Settle();
    QWidget* window = WindowOf(page);
    if (!window) return;
    SaveScreenshot(*window, Q(page.Name()));
    Readability(page, "open").Everything(*window);
    page.Hide();
  }
};

TEST_F(ReadablePagesGui, EveryPageShowsEveryWordWhole) {
  ExpectReadable<Form14>();
  ExpectReadable<Form15>();
  ExpectReadable<Form16>();
  ExpectReadable<Form22>();
  ExpectReadable<Form23>();
  ExpectReadable<Form32>();
  ExpectReadable<Form34>();
  ExpectReadable<Form36>();
  ExpectReadable<Form37>();
  ExpectReadable<Form38>();
  ExpectReadable<Form39>();
  ExpectReadable<Form40>();
  ExpectReadable<Form41>();
  ExpectReadable<Form47>();
  ExpectReadable<Form48>();
}

}  // namespace
}  // namespace ledgerdesk::testing
