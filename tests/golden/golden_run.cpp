/*
 * Takes a book of a golden folder through the program's screens by pressing their buttons in the
 * user's order, and records what they show. Recorder keeps each statement's grid cells together
 * with the message boxes shown before it; StoreEveryFile uses it only for the messages.
 * PressStatements is written once as a template over PlainScreens or TaxedScreens, which differ
 * only in the menu buttons for the journal and the statements. StatementText and MessagesText turn
 * a run into the text of the expected files, and FilesStoredBy names the files a store pass must
 * have written.
 */
#include "golden/golden_run.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "books/book_parts.h"
#include "golden/golden_files.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "support/month_buttons.h"
#include "support/statement_screens.h"

namespace ledgerdesk::golden {
namespace {

// The account whose ledger is pressed; its statement is recorded as "ledger_110".
constexpr const char* kBankAccount = "110";
// With Coverage::Sample only this month and kSampleQuarter are pressed.
constexpr int kSampleMonth = 6;
constexpr int kSampleQuarter = 1;  // the quarters are pressed from January on

std::vector<std::vector<std::string>> CellsOf(const Grid& grid) {
  std::vector<std::vector<std::string>> rows;
  // Rows() is cast because reserve takes an unsigned size; each row's cells are copied into
  // strings.
  rows.reserve(static_cast<std::size_t>(grid.Rows()));
  for (int r = 0; r < grid.Rows(); ++r) {
    const auto cells = grid.RowCells(r);
    rows.emplace_back(cells.begin(), cells.end());
  }
  return rows;
}

std::string TwoDigits(int n) {
  char text[3];
  // %02d pads to two digits, so month 6 names "monthly_pl_06"; the three-byte buffer holds two
  // digits and the terminator.
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Keeps what the screens show as the run goes: each grid after its press,
// and the message boxes that press brought, under the statement's name.
class Recorder {
 public:
  Recorder(testing::RecordingDesktop& desktop, BookRun& run) : desktop_(desktop), run_(run) {}

  // The message boxes shown since the last step, put down under `step`. A
  // file named in a message is named from the drive root on ("<drive>/
  // hinoki/data03c.txt"), the same in every run's temporary folder.
  void Step(const std::string& step) {
    const auto& messages = desktop_.Messages();
    const std::string root = desktop_.DriveRoot().string();
    // seen_ counts the messages already put down, so each box is recorded once, under the first
    // step after it appeared.
    for (; seen_ < messages.size(); ++seen_) {
      std::string text = messages[seen_].text;
      // An empty root is skipped, since find would match it at every position and the loop would
      // never end.
      for (std::size_t at = text.find(root); !root.empty() && at != std::string::npos;
           at = text.find(root, at)) {
        text.replace(at, root.size(), "<drive>");
      }
      // The text is escaped, so a message of several lines stays on one line of messages.txt, its
      // newlines written as \n.
      run_.messages.push_back(step + "\t" + EscapedCell(text));
    }
  }

  void Statement(const std::string& name, const Grid& grid) {
    // Boxes raised by the press that filled this grid are filed under this statement's name,
    // before its cells.
    Step(name);
    run_.statements.push_back({name, CellsOf(grid)});
  }

 private:
  testing::RecordingDesktop& desktop_;
  BookRun& run_;
  std::size_t seen_ = 0;
};

// The book's screens a run presses. Both books name the buttons of their
// statement screens alike; only the menus differ. Each screen is reached when
// its button is pressed, so screens come into being in the user's order.
struct PlainScreens : testing::PlainStatementScreens {
  using BookMenu = BookScreenList<Book::Plain>::Menu;
  // The plain menu opens the journal with Command2 and the statements with Command3; the taxed
  // menu uses Command3 and Command4.
  static CommandButton& JournalButton(App& app) { return app.screen<BookMenu>().Command2; }
  static CommandButton& StatementsButton(App& app) { return app.screen<BookMenu>().Command3; }
};

struct TaxedScreens : testing::TaxedStatementScreens {
  using BookMenu = BookScreenList<Book::Taxed>::Menu;
  static CommandButton& JournalButton(App& app) { return app.screen<BookMenu>().Command3; }
  static CommandButton& StatementsButton(App& app) { return app.screen<BookMenu>().Command4; }
};

void OpenBook(App& app, Book book) {
  Form17& edition = app.screen<Form17>();
  edition.Show();
  (book == Book::Plain ? edition.Command1 : edition.Command2).Click();
}

// The bank account's ledger, reached from the journal screen as the user
// reaches it.
const Grid& BankLedger(App& app, Book book) {
  if (book == Book::Plain) {
    // The ledger is reached through the journal screen's own button, and then account 110 is typed
    // and shown.
    app.screen<form2>().Command5.Click();
    Form3& ledger = app.screen<Form3>();
    ledger.Text1.setText(kBankAccount);
    ledger.Command1.Click();
    return ledger.MSFlexGrid1;
  }
  app.screen<Form24>().Command1.Click();
  Form25& ledger = app.screen<Form25>();
  ledger.Text1.setText(kBankAccount);
  ledger.Command1.Click();
  return ledger.MSFlexGrid1;
}

void LeaveLedger(App& app, Book book) {
  if (book == Book::Plain) {
    app.screen<Form3>().Command2.Click();
  } else {
    app.screen<Form25>().Command3.Click();
  }
}

// Each statements page ends with one more press before the statements button is pressed again, and
// the statements are recorded in the order pressed, which is the order of the run's statements and
// messages.
template <typename Screens>
void PressStatements(App& app, Book book, Coverage coverage, Recorder& record) {
  const bool everything = coverage == Coverage::EveryStatement;
  // Called only after the statements button has been pressed, so the menu screen is reached when
  // the user would reach it.
  auto menu = [&app] { return &app.screen<typename Screens::Menu>(); };

  // The annual profit and loss with the larger special deduction chosen, then
  // the balance sheet it leads to.
  Screens::StatementsButton(app).Click();
  menu()->Command1.Click();
  auto& pl = app.screen<typename Screens::AnnualPL>();
  pl.Command1.Click();
  // Setting index 0 and then clicking the list makes the choice before the grid is recorded.
  pl.List1.setListIndex(0);
  pl.List1.Click();
  record.Statement("annual_pl", pl.MSFlexGrid1);
  pl.Command2.Click();
  auto& sheet = app.screen<typename Screens::AnnualSheet>();
  sheet.Command1.Click();
  record.Statement("annual_balance_sheet", sheet.MSFlexGrid1);
  sheet.Command2.Click();

  // Each month's profit and loss hands its income to that month's balance
  // sheet: every profit and loss first, then the sheets on the next page.
  std::vector<int> months;
  // months is 1 to 12 for EveryStatement or just 6 for Sample; both loops below walk the same
  // list, so every monthly sheet recorded has had its profit and loss pressed first.
  for (int month = 1; month <= 12; ++month) {
    if (everything || month == kSampleMonth) months.push_back(month);
  }
  Screens::StatementsButton(app).Click();
  menu()->Command2.Click();
  auto& monthlyPL = app.screen<typename Screens::MonthlyPL>();
  for (int month : months) {
    testing::MonthlyPLButton(app, book, month).Click();
    record.Statement("monthly_pl_" + TwoDigits(month), monthlyPL.MSFlexGrid1);
  }
  monthlyPL.Command14.Click();
  auto& monthlySheet = app.screen<typename Screens::MonthlySheet>();
  for (int month : months) {
    testing::MonthlySheetButton(app, book, month).Click();
    record.Statement("monthly_balance_sheet_" + TwoDigits(month), monthlySheet.MSFlexGrid1);
  }
  monthlySheet.Command1.Click();

  Screens::StatementsButton(app).Click();
  menu()->Command3.Click();
  auto& trend = app.screen<typename Screens::Trend>();
  // The quarter buttons are not in name order: quarter 1 is Command1, 2 is Command4, 3 is Command2
  // and 4 is Command5, and quarter - 1 indexes this array.
  const std::array<CommandButton*, 4> quarters = {&trend.Command1, &trend.Command4, &trend.Command2,
                                                  &trend.Command5};
  for (int quarter = 1; quarter <= 4; ++quarter) {
    if (!everything && quarter != kSampleQuarter) continue;
    quarters[static_cast<std::size_t>(quarter - 1)]->Click();
    record.Statement("trend_q" + std::to_string(quarter), trend.MSFlexGrid1);
  }
  trend.Command3.Click();

  // Only EveryStatement presses the bank ledger, so a Sample run has no ledger_110 statement.
  if (everything) {
    Screens::JournalButton(app).Click();
    record.Statement(std::string("ledger_") + kBankAccount, BankLedger(app, book));
    LeaveLedger(app, book);
  }
}

}  // namespace

BookRun ShowStatements(App& app, testing::RecordingDesktop& desktop, Book book, Coverage coverage) {
  BookRun run;
  Recorder record(desktop, run);
  OpenBook(app, book);
  // "open" files any box shown while the book opened; "end" below files any shown by the last
  // press after the final statement.
  record.Step("open");
  if (book == Book::Plain) {
    PressStatements<PlainScreens>(app, book, coverage, record);
  } else {
    PressStatements<TaxedScreens>(app, book, coverage, record);
  }
  record.Step("end");
  return run;
}

std::string StatementText(const ShownStatement& statement) {
  std::string text;
  for (const auto& row : statement.rows) {
    bool first = true;
    for (const std::string& cell : row) {
      // A TAB goes only between cells, not after the last one; a row with no cells still gives an
      // empty line.
      if (!first) text.push_back('\t');
      first = false;
      text += EscapedCell(cell);
    }
    text.push_back('\n');
  }
  return text;
}

std::string MessagesText(const std::vector<std::string>& messages) {
  std::string text;
  for (const std::string& message : messages) text += message + "\n";
  return text;
}

// Each store button is pressed, and its boxes are filed under a step named for what it stores. The
// journal is stored by typing entry 1, recalling it and storing it unchanged.
std::vector<std::string> StoreEveryFile(App& app, testing::RecordingDesktop& desktop, Book book) {
  BookRun run;
  Recorder record(desktop, run);
  OpenBook(app, book);
  record.Step("open");
  if (book == Book::Plain) {
    Form13& menu = app.screen<Form13>();
    menu.Command5.Click();
    Form4& setup = app.screen<Form4>();
    setup.Command4.Click();
    record.Step("name");
    setup.Command2.Click();
    Form6& opening = app.screen<Form6>();
    opening.Command5.Click();
    record.Step("opening_balances");
    opening.Command1.Click();
    Form7& accounts = app.screen<Form7>();
    accounts.Command4.Click();
    record.Step("pl_accounts");
    accounts.Command6.Click();

    menu.Command2.Click();
    form2& journal = app.screen<form2>();
    journal.Text7.setText("1");
    journal.Command2.Click();
    journal.Command1.Click();
    record.Step("journal_entry_1");
    journal.Command5.Click();
    record.Step("journal");
    app.screen<Form3>().Command2.Click();
  } else {
    Form19& menu = app.screen<Form19>();
    menu.Command6.Click();
    record.Step("rate");
    menu.Command2.Click();
    Form18& setup = app.screen<Form18>();
    setup.Command4.Click();
    record.Step("name");
    setup.Command3.Click();
    Form20& opening = app.screen<Form20>();
    opening.Command7.Click();
    record.Step("opening_balances");
    opening.Command3.Click();
    Form21& accounts = app.screen<Form21>();
    accounts.Command5.Click();
    record.Step("pl_accounts");
    accounts.Command2.Click();

    menu.Command3.Click();
    Form24& journal = app.screen<Form24>();
    journal.Text8.setText("1");
    journal.Command4.Click();
    journal.Command6.Click();
    record.Step("journal_entry_1");
    journal.Command3.Click();
  }
  return run.messages;
}

std::vector<std::string> FilesStoredBy(Book book, bool journalReadWhole) {
  const BookFiles& files = PartsOf(book).files;
  std::vector<std::string_view> stored = {files.userName, files.openingBalances, files.plAccounts};
  // A journal not read whole is refused on every store, so neither it nor the plain entry number
  // counts as stored.
  if (journalReadWhole) {
    stored.push_back(files.journal);
    // The plain journal's correction stores the next number with the entry.
    if (book == Book::Plain) stored.push_back(files.voucherNo);
  }
  // The rate file is added only for a book that has one, which a non-empty taxRate path shows.
  if (!files.taxRate.empty()) stored.push_back(files.taxRate);
  std::vector<std::string> names;
  // Names are cut after the last backslash, as DataFileNames cuts them, so both lists name the
  // same files, such as "data03c.txt".
  for (std::string_view path : stored) names.emplace_back(path.substr(path.rfind('\\') + 1));
  return names;
}

}  // namespace ledgerdesk::golden
