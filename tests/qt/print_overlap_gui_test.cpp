// Every printout of both books, printed through the print dialog to an A4
// PDF file over a book of long account names, long descriptions and
// nine-digit amounts: no printed text runs into another. Each text is
// measured as the printer draws it, in the printer's font at the printer's
// resolution: from its place, as wide as its advance and as tall as the
// font's whole line.

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRectF>
#include <string>
#include <vector>

#include "books/account_tables.h"
#include "books/book_parts.h"
#include "books/grid_file.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "qt/japanese_font.h"
#include "shell/form17.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

// Longer than any field cuts a name or a description to, in full-width
// characters only: the widest a cut text can print.
const std::string kLongName = "駐車場舗装及び照明設備等付属設備一式";
const std::string kLongDescription = "Ａ号室駐車場舗装及び照明設備工事代金の分割払い第一回目";

struct PrintedBox {
  QRectF box;
  const PlacedText* text;
};

// Every text of a page with ink, where and as large as the printer draws it.
std::vector<PrintedBox> BoxesOf(const QPrinter& printer, const PrintedPage& page) {
  const QFontMetricsF metrics(qt::PrinterFont(), &printer);
  const qreal perTwip = printer.resolution() / 1440.0 * page.scale;
  std::vector<PrintedBox> boxes;
  for (const PlacedText& text : page.texts) {
    if (text.text.find_first_not_of(' ') == std::string::npos) continue;
    const qreal width = metrics.horizontalAdvance(QString::fromStdString(text.text)) * page.scale;
    const qreal height = (metrics.ascent() + metrics.descent()) * page.scale;
    boxes.push_back({QRectF(text.x * perTwip, text.y * perTwip, width, height), &text});
  }
  return boxes;
}

std::string Where(const PlacedText& text) {
  return "\"" + text.text + "\" at " + std::to_string(text.x) + "," + std::to_string(text.y);
}

class PrintOverlapGui : public GuiTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  bool taxed() const { return book() == Book::Taxed; }
  const BookWindows& windows() const { return WindowsOf(book()); }

  // Every account the user names bears a long name; the journal's lines run
  // to nine digits and their descriptions past any cut.
  void SaveTheBook() {
    const BookParts& parts = PartsOf(book());
    const PLAccountLayout& plLayout = parts.plAccounts;
    CellTable pl("MSFlexGrid1", kPLAccountRows, plLayout.Cols());
    WritePLAccountDefaults(pl, plLayout);
    for (int row = 1; row < kPLAccountRows; ++row) {
      if (pl.TextMatrix(row, plLayout.name).empty()) pl.setTextMatrix(row, plLayout.name, kLongName);
    }
    SaveGridFile(pl, app.Path(parts.files.plAccounts));

    const OpeningBalanceLayout& layout = parts.openingBalances;
    CellTable opening("MSFlexGrid1", kOpeningBalanceRows, layout.Cols());
    WriteOpeningBalanceDefaults(opening, layout);
    for (int row = 1; row <= kLastAccountRow; ++row) {
      for (const BalanceSheetSide& side : {layout.left, layout.right}) {
        if (opening.TextMatrix(row, side.name).empty()) opening.setTextMatrix(row, side.name, kLongName);
      }
    }
    opening.setTextMatrix(2, layout.left.amount, "123456789");   // 110 普通預金
    opening.setTextMatrix(kTotalsRow, layout.left.amount, "123456789");
    opening.setTextMatrix(1, layout.right.amount, "-98765432");  // 400 借入金
    opening.setTextMatrix(kCapitalRow, layout.right.amount, "222222221");
    opening.setTextMatrix(kTotalsRow, layout.right.amount, "123456789");
    SaveGridFile(opening, app.Path(parts.files.openingBalances));

    std::vector<JournalLine> lines = {
        {"0125", "110", "700", "123,456,789", "", "課税"},
        {"0225", "110", "710", "-12,345,678", "", "課税"},
        {"0415", "810", "110", "98,765,432", "課税", ""},
        {"0630", "820", "110", "1,234,567", "課税", ""},
        {"1231", "770", "200", "11,000,000", "", ""},
    };
    for (JournalLine& line : lines) {
      line.debitName = line.creditName = kLongName;
      line.description = kLongDescription;
    }
    TinyJournal journal(book(), lines);
    SaveGridFile(journal, app.Path(parts.files.journal));
    data.Write("data03zei.txt", "10\r\n");
  }

  void ClickThrough(const Form& from, const char* button, const Form& to) {
    Click(from, button);
    ASSERT_TRUE(Shown(to)) << to.Name() << " after " << from.Name() << "." << button;
  }

  // Prints through the window's button to an A4 PDF file and finds every
  // two texts of a page that run into each other.
  void ExpectPrintedApart(const Form& form, const char* button, const std::string& name) {
    SCOPED_TRACE(name);
    QPrinter& printer = desktop.printer();
    const QString folder = qEnvironmentVariable("LEDGERDESK_PRINTOUTS");
    const QString file = QString::fromStdString(
        std::string(BookNameOf(book())) + "-" + name + ".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.isEmpty()
                                  ? QString::fromStdString((data.Root() / file.toStdString()).string())
                                  : QDir(folder).filePath(file));
    ASSERT_TRUE(printer.setPageSize(QPageSize(QPageSize::A4)));
    ASSERT_TRUE(printer.setPageOrientation(QPageLayout::Portrait));
    const std::size_t printedBefore = desktop.printed.size();
    desktop.printerAnswers.push_back(true);
    Click(form, button);
    ASSERT_EQ(desktop.printed.size(), printedBefore + 1) << "nothing was printed";

    const PrintDocument& document = desktop.printed.back();
    std::size_t texts = 0;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
      const std::vector<PrintedBox> boxes = BoxesOf(printer, document.pages[p]);
      texts += boxes.size();
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          // A title placed a second time over itself prints the same ink.
          if (*boxes[i].text == *boxes[j].text) continue;
          EXPECT_FALSE(boxes[i].box.intersects(boxes[j].box))
              << "page " << p + 1 << ": " << Where(*boxes[i].text) << " runs into "
              << Where(*boxes[j].text);
        }
      }
    }
    EXPECT_GT(texts, 20u) << "hardly anything was printed";
  }
};

TEST_P(PrintOverlapGui, NoPrintedTextRunsIntoAnotherOnAnyPrintout) {
  SaveTheBook();
  const BookWindows& w = windows();
  app.screen<Form17>().Show();
  ClickThrough(app.screen<Form17>(), w.openBook, w.menu(app));
  Form& menu = w.menu(app);

  ClickThrough(menu, w.menuSetUp, w.setUp(app));
  Form& accounts = w.balanceAccounts(app);
  ClickThrough(w.setUp(app), w.setUpToAccounts, accounts);
  ExpectPrintedApart(accounts, taxed() ? "Command5" : "Command7", "opening-balances");
  Form& plAccounts = w.plAccounts(app);
  ClickThrough(accounts, w.nextPage, plAccounts);
  ExpectPrintedApart(plAccounts, taxed() ? "Command3" : "Command2", "pl-accounts");
  ClickThrough(plAccounts, w.plSaveToMenu, menu);

  Form& journal = w.journal(app);
  ClickThrough(menu, w.menuJournal, journal);
  Form& ledger = w.ledger(app);
  ClickThrough(journal, w.toLedger, ledger);
  Type(ledger, "Text1", QStringLiteral("110"));
  Click(ledger, "Command1");
  ExpectPrintedApart(ledger, "Command4", "bank-ledger");
  for (const char* taxLedger : w.taxLedgers) {
    Click(ledger, "Command2");  // クリアー
    Click(ledger, taxLedger);
    ExpectPrintedApart(ledger, "Command4", std::string("tax-ledger-") + taxLedger);
  }
  ClickThrough(ledger, w.ledgerToMenu, menu);

  Form& statements = w.statementsMenu(app);
  ClickThrough(menu, w.menuStatements, statements);
  Form& pl = w.annualPL(app);
  ClickThrough(statements, "Command1", pl);
  Click(pl, "Command1");  // Ｏ  Ｋ
  ExpectPrintedApart(pl, "Command3", "annual-pl");
  Form& sheet = w.annualSheet(app);
  ClickThrough(pl, "Command2", sheet);
  Click(sheet, "Command1");
  ExpectPrintedApart(sheet, "Command3", "annual-balance-sheet");
  ClickThrough(sheet, "Command2", menu);

  ClickThrough(menu, w.menuStatements, statements);
  Form& monthly = w.monthlyPL(app);
  ClickThrough(statements, "Command2", monthly);
  Click(monthly, "Command12");  // December
  ExpectPrintedApart(monthly, w.monthlyPLPrint, "december-pl");
  Form& monthlySheet = w.monthlySheet(app);
  ClickThrough(monthly, "Command14", monthlySheet);  // 次　頁
  Click(monthlySheet, "Command13");  // December
  ExpectPrintedApart(monthlySheet, "Command14", "december-balance-sheet");
  EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Books, PrintOverlapGui, kBothBooks, BookName);

}  // namespace
}  // namespace ledgerdesk::testing
