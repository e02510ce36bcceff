// A landlord's whole year kept through the windows of each book, as a user
// keeps it: the name and the account screens set up, the year's journal
// typed line by line with one entry recalled and corrected, then every
// statement reached through the menus, read off the windows and printed to a
// PDF file. The statements are worked out by different routines; over one
// year they must tell the same story, and tell it again when the program is
// started anew on the same data folder.

#include <QPrinter>
#include <QTableView>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "ledger/ledger_grid.h"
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
#include "statements/trend_table.h"
#include "support/both_books.h"
#include "support/journal_builder.h"
#include "support/value_printers.h"
#include "support/file_bytes.h"

namespace ledgerdesk::testing {
namespace {

// Flat A lets for 132,000 a month all year; flat B from July for 88,000,
// with key money, a deposit and, in December, January's rent in advance.
// Repairs, property tax, insurance, loan interest and repayments, a
// management fee, the owner's drawings and the year's depreciation go out.
// In the taxed book rent, key money, repairs and the management fee are
// "課税" by the account tables; their amounts include tax at 10%.
const std::vector<JournalLine> kYear = {
    TypedLine("0125", "110", "700", "132000", "A号室　1月分家賃"),
    TypedLine("0225", "110", "700", "132000", "A号室　2月分家賃"),
    TypedLine("0310", "330", "110", "100000", "生活費"),
    TypedLine("0325", "110", "700", "132000", "A号室　3月分家賃"),
    TypedLine("0415", "760", "110", "55000", "外壁補修"),
    TypedLine("0425", "110", "700", "132000", "A号室　4月分家賃"),
    TypedLine("0430", "740", "110", "80000", "固定資産税　第1期"),
    TypedLine("0525", "110", "700", "132000", "A号室　5月分家賃"),
    TypedLine("0625", "110", "700", "132000", "A号室　6月分家賃"),
    TypedLine("0630", "750", "110", "30000", "火災保険料"),
    TypedLine("0630", "780", "110", "45000", "借入金利子"),
    TypedLine("0630", "400", "110", "300000", "借入金返済"),
    TypedLine("0701", "110", "710", "176000", "B号室　礼金"),
    TypedLine("0701", "110", "420", "176000", "B号室　敷金"),
    TypedLine("0725", "110", "700", "132000", "A号室　7月分家賃"),
    TypedLine("0725", "110", "700", "88000", "B号室　7月分家賃"),
    TypedLine("0731", "740", "110", "80000", "固定資産税　第2期"),
    TypedLine("0825", "110", "700", "123000", "A号室　8月分家賃"),  // mistyped; corrected below
    TypedLine("0825", "110", "700", "88000", "B号室　8月分家賃"),
    TypedLine("0910", "330", "110", "100000", "生活費"),
    TypedLine("0925", "110", "700", "132000", "A号室　9月分家賃"),
    TypedLine("0925", "110", "700", "88000", "B号室　9月分家賃"),
    TypedLine("1025", "110", "700", "132000", "A号室　10月分家賃"),
    TypedLine("1025", "110", "700", "88000", "B号室　10月分家賃"),
    TypedLine("1120", "760", "100", "22000", "水栓交換"),
    TypedLine("1125", "110", "700", "132000", "A号室　11月分家賃"),
    TypedLine("1125", "110", "700", "88000", "B号室　11月分家賃"),
    TypedLine("1225", "110", "700", "132000", "A号室　12月分家賃"),
    TypedLine("1225", "110", "700", "88000", "B号室　12月分家賃"),
    TypedLine("1228", "110", "440", "88000", "B号室　1月分家賃前受"),
    TypedLine("1231", "780", "110", "42000", "借入金利子"),
    TypedLine("1231", "400", "110", "300000", "借入金返済"),
    TypedLine("1231", "810", "110", "66000", "管理委託費"),
    TypedLine("1231", "770", "200", "400000", "減価償却費"),
};
constexpr int kMistypedEntry = 18;

// The opening balance sheet: cash, bank, building and land against the
// loan, tenants' deposits and the owner's capital.
const std::vector<std::pair<const char*, const char*>> kOpening = {
    {"100", "50000"},   {"110", "1000000"}, {"200", "10000000"}, {"250", "5000000"},
    {"400", "8000000"}, {"420", "600000"},  {"620", "7450000"}};

// Figures worked by hand, so that agreement between wrong or empty
// statements cannot pass.
struct HandFigures {
  const char* rent;              // line 1: twelve months of A, six of B
  const char* expenses;          // line 18
  const char* beforeDeduction;   // line 21
  const char* afterDeduction;    // line 23, after 650,000
  const char* bank;              // the bank's year-end balance
};
const HandFigures& HandFiguresOf(Book book) {
  static const HandFigures plain{"2,112,000", "820,000", "1,468,000", "818,000", "2,354,000"};
  // Net of tax: rent 1,920,000, repairs 70,000, the management fee 60,000.
  static const HandFigures taxed{"1,920,000", "807,000", "1,273,000", "623,000", "2,354,000"};
  return book == Book::Plain ? plain : taxed;
}

constexpr int kBankRow = 2;           // 普通預金, code 110, on the left of the sheet
constexpr int kAdvanceRentRow = 5;    // code 440, named by the user, on the right
constexpr int kManagementFeeLine = 12;  // code 810, named by the user
constexpr int kTotalsRow = 25;

using Column = std::vector<std::string>;

// Every statement of the year as the windows show it.
struct YearStatements {
  std::string bankLedgerBalance;
  Column annualPL;  // lines 1-24
  Column annualLeft, annualRight;  // rows 1-25
  Column junePL, decemberPL;
  Column juneLeft, juneRight, decemberLeft, decemberRight;
  std::vector<Column> trend;  // line 1-24, then month 1-12

  bool operator==(const YearStatements&) const = default;
};

void PrintTo(const YearStatements& year, std::ostream* out) {
  const auto column = [out](const char* name, const Column& lines) {
    *out << "\n  " << name << ": ";
    testing::PrintLines(lines, out);
  };
  *out << "bank ledger balance " << year.bankLedgerBalance;
  column("annual P&L", year.annualPL);
  column("annual assets", year.annualLeft);
  column("annual liabilities", year.annualRight);
  column("June P&L", year.junePL);
  column("December P&L", year.decemberPL);
  column("June assets", year.juneLeft);
  column("June liabilities", year.juneRight);
  column("December assets", year.decemberLeft);
  column("December liabilities", year.decemberRight);
  for (std::size_t line = 0; line < year.trend.size(); ++line) {
    column(("trend line " + std::to_string(line + 1)).c_str(), year.trend[line]);
  }
}

std::int64_t Yen(const std::string& cell) { return cell.empty() ? 0 : ToInt32(cell); }

class LandlordYearGui : public GuiTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }
  bool taxed() const { return book() == Book::Taxed; }
  const BookWindows& windows() const { return WindowsOf(book()); }

  Column ColumnOf(const Form& form, int col, int firstRow, int lastRow) const {
    Column cells;
    for (int r = firstRow; r <= lastRow; ++r) {
      cells.push_back(Cell(form, "MSFlexGrid1", r, col).toStdString());
    }
    return cells;
  }

  // Every cell of the journal rows that hold the year.
  std::vector<QStringList> JournalRows(const Form& journal) const {
    std::vector<QStringList> rows;
    auto* view = Find<QTableView>(journal, "MSFlexGrid1");
    if (!view) return rows;
    for (int r = 1; r <= static_cast<int>(kYear.size()); ++r) {
      QStringList cells;
      for (int c = 0; c < view->model()->columnCount(); ++c) {
        cells << view->model()->index(r, c).data().toString();
      }
      rows.push_back(cells);
    }
    return rows;
  }

  // Prints through the window's print button, answering the printer dialog
  // with OK, to a PDF file named after the statement.
  void PrintToPdf(const Form& form, const char* button, const std::string& name) {
    const auto pdf = data.Root() / (name + ".pdf");
    desktop.printer().setOutputFormat(QPrinter::PdfFormat);
    desktop.printer().setOutputFileName(QString::fromStdString(pdf.string()));
    const std::size_t printedBefore = desktop.printed.size();
    desktop.printerAnswers.push_back(true);
    Click(form, button);
    ASSERT_EQ(desktop.printed.size(), printedBefore + 1) << name << " was not printed";
    const std::size_t pages = desktop.printed.back().pages.size();
    EXPECT_GE(pages, 1u) << name;
    const std::string bytes = FileBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-") << name;
    EXPECT_EQ(PdfPages(bytes), pages) << name;
  }

  // The edition screen, then the book's "O　K".
  void OpenTheBook(App& on) {
    on.screen<Form17>().Show();
    ClickThrough(on.screen<Form17>(), windows().openBook, windows().menu(on));
  }

  // The rate on the taxed menu, the name on the set-up screen, a liability
  // and an expense line named, the opening balances typed and saved.
  void SetUpTheBook() {
    Form& menu = windows().menu(app);
    if (taxed()) {
      Type(menu, "Text1", QStringLiteral("10"));
      Click(menu, "Command6");
      EXPECT_EQ(data.Read("data03zei.txt"), "10\r\n");
    }
    ClickThrough(menu, windows().menuSetUp, windows().setUp(app));
    Form& setUp = windows().setUp(app);
    Type(setUp, "Text1", QStringLiteral("山田　花子"));
    Click(setUp, "Command4");  // 登　録
    EXPECT_EQ(data.Read("data03aa.txt"), "山田　花子\r\n");
    ClickThrough(setUp, windows().setUpToAccounts, windows().balanceAccounts(app));

    Form& accounts = windows().balanceAccounts(app);
    ChooseListItem(accounts, "List1", QStringLiteral("440"));
    Type(accounts, "Text1", QStringLiteral("前受賃貸料"));
    Click(accounts, windows().nameOk);
    for (const auto& [code, amount] : kOpening) {
      ChooseListItem(accounts, "List2", QString::fromUtf8(code));
      Type(accounts, "Text2", QString::fromUtf8(amount));
      Click(accounts, windows().openingOk);
    }
    Click(accounts, windows().saveOpening);
    EXPECT_EQ(Cell(accounts, "MSFlexGrid1", kTotalsRow, windows().leftAmount),
              QStringLiteral("16050000"));
    EXPECT_EQ(Cell(accounts, "MSFlexGrid1", kTotalsRow, windows().rightAmount),
              QStringLiteral("16050000"));
    ClickThrough(accounts, windows().nextPage, windows().plAccounts(app));

    Form& lines = windows().plAccounts(app);
    ChooseListItem(lines, windows().plCodes, QStringLiteral("810"));
    Type(lines, "Text1", QStringLiteral("管理委託費"));
    if (windows().plClasses) ChooseListItem(lines, windows().plClasses, QStringLiteral("課税"));
    Click(lines, "Command1");
    ClickThrough(lines, windows().plSaveToMenu, menu);
    EXPECT_NE(data.Read(taxed() ? "data03p2.txt" : "data03p.txt").find("管理委託費"),
              std::string::npos);
  }

  void TypeLine(const Form& journal, const JournalLine& line) {
    Type(journal, "Text1", QString::fromStdString(line.date));
    Type(journal, windows().debitBox, QString::fromStdString(line.debit));
    Type(journal, windows().creditBox, QString::fromStdString(line.credit));
    Type(journal, windows().amountBox, QString::fromStdString(line.amount));
    Type(journal, windows().descriptionBox, QString::fromStdString(line.description));
  }

  // The year typed into the journal window, then the mistyped rent
  // recalled and corrected.
  void KeepTheYear() {
    Form& menu = windows().menu(app);
    ClickThrough(menu, windows().menuJournal, windows().journal(app));
    Form& journal = windows().journal(app);
    for (const JournalLine& line : kYear) {
      SCOPED_TRACE(line.description);
      TypeLine(journal, line);
      Click(journal, windows().registerOk);
      ASSERT_EQ(LabelText(journal, windows().validation), QString());
    }
    const QString next = QString::number(kYear.size() + 1);
    ASSERT_EQ(LabelText(journal, windows().nextNumber), next);

    Type(journal, windows().recallBox, QString::number(kMistypedEntry));
    Click(journal, windows().recall);
    ASSERT_EQ(Find<QLineEdit>(journal, windows().amountBox)->text(), QStringLiteral("123,000"));
    Type(journal, windows().amountBox, QStringLiteral("132,000"));
    Click(journal, windows().correctionOk);
    EXPECT_EQ(LabelText(journal, windows().validation), QString());
    EXPECT_EQ(LabelText(journal, windows().nextNumber), next);

    const JournalLayout& layout = PartsOf(book()).journal;
    EXPECT_EQ(Cell(journal, "MSFlexGrid1", kMistypedEntry, layout.amount), QStringLiteral("132,000"));
    EXPECT_EQ(Cell(journal, "MSFlexGrid1", kMistypedEntry, layout.description),
              QStringLiteral("A号室　8月分家賃"));
    // The accounts named on the account screens name the journal's lines.
    EXPECT_EQ(Cell(journal, "MSFlexGrid1", 30, layout.creditName), QStringLiteral("前受賃貸料"));
    EXPECT_EQ(Cell(journal, "MSFlexGrid1", 33, layout.debitName), QStringLiteral("管理委託費"));
    if (taxed()) {
      EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, layout.creditTaxClass), QStringLiteral("課税"));  // rent
      EXPECT_EQ(Cell(journal, "MSFlexGrid1", 5, layout.debitTaxClass), QStringLiteral("課税"));  // repairs
      EXPECT_EQ(Cell(journal, "MSFlexGrid1", 33, layout.debitTaxClass), QStringLiteral("課税"));  // fee
      EXPECT_EQ(Cell(journal, "MSFlexGrid1", 7, layout.debitTaxClass),
                QStringLiteral("非課税"));  // property tax
    }
  }

  // From the journal window to the bank account's ledger; its last balance.
  std::string BankLedgerBalance(App& on, bool print) {
    Form& journal = windows().journal(on);
    Form& ledger = windows().ledger(on);
    Click(journal, windows().toLedger);
    EXPECT_TRUE(Shown(ledger));
    Type(ledger, "Text1", QStringLiteral("110"));
    Click(ledger, "Command1");
    EXPECT_EQ(LabelText(ledger, "Label4"), QStringLiteral("普通預金"));
    std::string balance;
    auto* view = Find<QTableView>(ledger, "MSFlexGrid1");
    for (int r = view ? view->model()->rowCount() - 1 : 0; r >= 1 && balance.empty(); --r) {
      balance = Cell(ledger, "MSFlexGrid1", r, windows().ledgerBalance).toStdString();
    }
    if (print) PrintToPdf(ledger, "Command4", "bank-ledger");
    Click(ledger, windows().ledgerToMenu);
    EXPECT_TRUE(Shown(windows().menu(on)));
    return balance;
  }

  // The book's menu, "試　算　表", then one of the statements menu's buttons.
  Form& StatementsMenuButton(App& on, const char* button, Form& statement) {
    ClickThrough(windows().menu(on), windows().menuStatements, windows().statementsMenu(on));
    ClickThrough(windows().statementsMenu(on), button, statement);
    return statement;
  }

  // Every statement of the year through the menus, printed if asked.
  YearStatements ReadStatements(App& on, bool print) {
    YearStatements year;
    year.bankLedgerBalance = BankLedgerBalance(on, print);
    const BookWindows& w = windows();

    Form& pl = StatementsMenuButton(on, "Command1", w.annualPL(on));
    Click(pl, "Command1");  // Ｏ  Ｋ
    ChooseListItem(pl, "List1", QStringLiteral("650,000"));
    year.annualPL = ColumnOf(pl, w.plAmount, 1, 24);
    EXPECT_EQ(Cell(pl, "MSFlexGrid1", kManagementFeeLine, w.plName), QStringLiteral("管理委託費"));
    if (print) PrintToPdf(pl, "Command3", "annual-pl");
    Form& sheet = w.annualSheet(on);
    ClickThrough(pl, "Command2", sheet);
    Click(sheet, "Command1");
    year.annualLeft = ColumnOf(sheet, w.leftAmount, 1, kTotalsRow);
    year.annualRight = ColumnOf(sheet, w.rightAmount, 1, kTotalsRow);
    EXPECT_EQ(Cell(sheet, "MSFlexGrid1", kAdvanceRentRow, w.rightName), QStringLiteral("前受賃貸料"));
    if (print) PrintToPdf(sheet, "Command3", "annual-balance-sheet");
    ClickThrough(sheet, "Command2", w.menu(on));

    Form& monthly = StatementsMenuButton(on, "Command2", w.monthlyPL(on));
    Click(monthly, "Command6");  // June
    year.junePL = ColumnOf(monthly, w.plAmount, 1, 24);
    if (print) PrintToPdf(monthly, w.monthlyPLPrint, "june-pl");
    Click(monthly, "Command12");  // December
    year.decemberPL = ColumnOf(monthly, w.plAmount, 1, 24);
    if (print) PrintToPdf(monthly, w.monthlyPLPrint, "december-pl");
    Form& monthlySheet = w.monthlySheet(on);
    ClickThrough(monthly, "Command14", monthlySheet);  // 次　頁
    Click(monthlySheet, "Command7");  // June
    year.juneLeft = ColumnOf(monthlySheet, w.leftAmount, 1, kTotalsRow);
    year.juneRight = ColumnOf(monthlySheet, w.rightAmount, 1, kTotalsRow);
    if (print) PrintToPdf(monthlySheet, "Command14", "june-balance-sheet");
    Click(monthlySheet, "Command13");  // December
    year.decemberLeft = ColumnOf(monthlySheet, w.leftAmount, 1, kTotalsRow);
    year.decemberRight = ColumnOf(monthlySheet, w.rightAmount, 1, kTotalsRow);
    if (print) PrintToPdf(monthlySheet, "Command14", "december-balance-sheet");
    ClickThrough(monthlySheet, "Command1", w.menu(on));

    Form& trend = StatementsMenuButton(on, "Command3", w.trend(on));
    for (const char* quarter : {"Command1", "Command4", "Command2", "Command5"}) {
      Click(trend, quarter);
    }
    for (int line = 1; line <= 24; ++line) {
      Column months;
      for (int month = 1; month <= 12; ++month) {
        months.push_back(
            Cell(trend, "MSFlexGrid1", line, TrendMonthColumn(book(), month)).toStdString());
      }
      year.trend.push_back(months);
    }
    ClickThrough(trend, "Command3", w.menu(on));
    return year;
  }

  // What the statements must say of each other and of the hand figures.
  void ExpectTheyAgree(const YearStatements& year) {
    const HandFigures& hand = HandFiguresOf(book());
    const auto line = [](const Column& lines, int n) { return lines[static_cast<std::size_t>(n - 1)]; };

    EXPECT_EQ(line(year.annualPL, 1), hand.rent);
    EXPECT_EQ(line(year.annualPL, 18), hand.expenses);
    EXPECT_EQ(line(year.annualPL, 21), hand.beforeDeduction);
    EXPECT_EQ(line(year.annualPL, 22), "650,000");
    EXPECT_EQ(line(year.annualPL, 23), hand.afterDeduction);
    EXPECT_EQ(line(year.annualLeft, kBankRow), hand.bank);
    EXPECT_EQ(line(year.annualRight, 24), hand.beforeDeduction);

    // The journal balances, so both halves of each sheet come to one total.
    EXPECT_EQ(line(year.annualLeft, kTotalsRow), line(year.annualRight, kTotalsRow));
    EXPECT_EQ(line(year.juneLeft, kTotalsRow), line(year.juneRight, kTotalsRow));
    EXPECT_EQ(line(year.decemberLeft, kTotalsRow), line(year.decemberRight, kTotalsRow));

    // December's year to date is the year.
    for (int n = 1; n <= 21; ++n) {
      EXPECT_EQ(line(year.decemberPL, n), line(year.annualPL, n)) << "December's line " << n;
    }
    EXPECT_EQ(year.decemberLeft, year.annualLeft);
    EXPECT_EQ(year.decemberRight, year.annualRight);
    EXPECT_NE(year.juneLeft, year.decemberLeft);

    // Each line's months make up its year, and January–June June's year to date.
    for (int n = 1; n <= 21; ++n) {
      std::int64_t firstHalf = 0;
      std::int64_t twelve = 0;
      for (int month = 1; month <= 12; ++month) {
        const std::int64_t figure = Yen(year.trend[static_cast<std::size_t>(n - 1)]
                                            [static_cast<std::size_t>(month - 1)]);
        twelve += figure;
        if (month <= 6) firstHalf += figure;
      }
      EXPECT_EQ(twelve, Yen(line(year.annualPL, n))) << "line " << n << " over the twelve months";
      EXPECT_EQ(firstHalf, Yen(line(year.junePL, n))) << "line " << n << " over January–June";
    }

    // The bank's ledger ends on its balance-sheet row.
    EXPECT_EQ(year.bankLedgerBalance, line(year.annualLeft, kBankRow));
  }
};

TEST_P(LandlordYearGui, KeepsTheYearAndEveryStatementAgreesAlsoAfterARestart) {
  OpenTheBook(app);
  SetUpTheBook();
  if (HasFatalFailure()) return;
  KeepTheYear();
  if (HasFatalFailure()) return;
  const std::vector<QStringList> journal = JournalRows(windows().journal(app));

  const YearStatements year = ReadStatements(app, true);
  if (HasFatalFailure()) return;
  ExpectTheyAgree(year);
  EXPECT_EQ(desktop.printerDialogsAnswered, 7);
  EXPECT_TRUE(desktop.messages.empty());

  // "終　　了", and the program started again on the same data folder.
  Click(windows().menu(app), windows().menuEnd);
  ASSERT_TRUE(desktop.EndRequested());
  App& again = StartAgain();
  OpenTheBook(again);
  ClickThrough(windows().menu(again), windows().menuSetUp, windows().setUp(again));
  EXPECT_EQ(Find<QLineEdit>(windows().setUp(again), "Text1")->text(), QStringLiteral("山田　花子"));
  ClickThrough(windows().setUp(again), windows().setUpToMenu, windows().menu(again));
  ClickThrough(windows().menu(again), windows().menuJournal, windows().journal(again));
  EXPECT_EQ(JournalRows(windows().journal(again)), journal);
  EXPECT_EQ(LabelText(windows().journal(again), windows().nextNumber),
            QString::number(kYear.size() + 1));

  EXPECT_EQ(ReadStatements(again, false), year);
  EXPECT_TRUE(desktop.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Books, LandlordYearGui, kBothBooks, BookName);

}  // namespace
}  // namespace ledgerdesk::testing
