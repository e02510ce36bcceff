#include "golden/golden_years.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "books/journal_engine.h"
#include "books/journal_line.h"
#include "common/tax.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "journal/tax_class_choice.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "support/widget_queries.h"

namespace ledgerdesk::golden {
namespace {

constexpr Book kBooks[] = {Book::Plain, Book::Taxed};

// One line as the user types it: date, debit, credit, amount, description;
// in the taxed book the class picked for a side the account table leaves to
// the user.
struct TypedLine {
  const char* date;
  const char* debit;
  const char* credit;
  const char* amount;
  const char* description;
  const char* debitClass = "";
};

// A landlord's year of two flats and a car park, some of it in every quarter.
const std::vector<TypedLine> kSmallYear = {
    {"125", "110", "700", "200,000", "家賃1月"},
    {"131", "860", "100", "3,300", "振込手数料"},
    {"205", "810", "110", "12,000", "管理委託費1月～3月"},
    {"225", "110", "700", "200,000", "家賃2月"},
    {"310", "110", "710", "110,000", "礼金　102号室"},
    {"315", "240", "110", "66,000", "エアコン購入", "課税"},
    {"325", "110", "700", "200,000", "家賃3月"},
    {"331", "330", "110", "50,000", "生活費"},
    {"405", "110", "420", "150,000", "敷金預り　102号室"},
    {"415", "760", "110", "55,000", "外壁補修"},
    {"425", "110", "700", "200,000", "家賃4月"},
    {"520", "740", "110", "80,000", "固定資産税"},
    {"525", "110", "700", "200,000", "家賃5月"},
    {"625", "110", "700", "200,000", "家賃6月"},
    {"630", "750", "110", "30,000", "火災保険"},
    {"705", "810", "110", "12,000", "管理委託費4月～6月"},
    {"725", "110", "700", "200,000", "家賃7月"},
    {"731", "780", "110", "45,000", "借入金利子"},
    {"731", "400", "110", "300,000", "借入金返済"},
    {"825", "110", "700", "220,000", "家賃8月"},
    {"910", "330", "110", "100,000", "生活費"},
    {"925", "110", "700", "200,000", "家賃9月"},
    {"1005", "110", "610", "500,000", "事業主からの入金"},
    {"1025", "110", "700", "200,000", "家賃10月"},
    {"1120", "760", "100", "22,000", "水栓交換"},
    {"1125", "110", "700", "200,000", "家賃11月"},
    {"1130", "110", "720", "36,000", "駐車場代7月～12月"},
    {"1210", "100", "110", "30,000", "小口現金"},
    {"1225", "110", "700", "200,000", "家賃12月"},
    {"1231", "770", "200", "400,000", "減価償却"},
};

// The taxed book's own line: tax paid on a purchase posted straight to the
// input-tax account.
const TypedLine kInputTaxLine = {"320", "280", "100", "1,000", "消費税調整"};

// Opening balances by code: cash, bank, building, land; loan, deposits
// held, capital. Both sides come to 16,050,000.
const std::array<std::pair<const char*, const char*>, 7> kOpeningBalances = {{
    {"100", "50,000"},
    {"110", "1,000,000"},
    {"200", "10,000,000"},
    {"250", "5,000,000"},
    {"400", "8,000,000"},
    {"420", "600,000"},
    {"620", "7,450,000"},
}};

// The two profit-and-loss lines the user names.
const std::array<std::pair<const char*, const char*>, 2> kNamedLines = {{
    {"720", "駐車場収入"},
    {"810", "管理委託費"},
}};

constexpr const char* kUserName = "山田　太郎";
constexpr const char* kRate = "10";

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

void OpenBook(App& app, Book book) {
  Form17& edition = app.screen<Form17>();
  edition.Show();
  (book == Book::Plain ? edition.Command1 : edition.Command2).Click();
}

// The set-up screens as the user fills them in, each table stored by its own
// "保存" button.
void SetUpPlain(App& app) {
  app.screen<Form13>().Command5.Click();
  Form4& setup = app.screen<Form4>();
  setup.Text1.setText(kUserName);
  setup.Command4.Click();
  setup.Command2.Click();
  Form6& opening = app.screen<Form6>();
  for (const auto& [code, amount] : kOpeningBalances) {
    Require(testing::Select(opening.List2, code), "opening-balance code");
    opening.Text2.setText(amount);
    opening.Command3.Click();
  }
  opening.Command5.Click();
  opening.Command1.Click();
  Form7& accounts = app.screen<Form7>();
  for (const auto& [code, name] : kNamedLines) {
    Require(testing::Select(accounts.List1, code), "profit-and-loss code");
    accounts.Text1.setText(name);
    accounts.Command1.Click();
  }
  accounts.Command4.Click();
  accounts.Command6.Click();
}

void SetUpTaxed(App& app) {
  Form19& menu = app.screen<Form19>();
  menu.Text1.setText(kRate);
  menu.Command6.Click();
  menu.Command2.Click();
  Form18& setup = app.screen<Form18>();
  setup.Text1.setText(kUserName);
  setup.Command4.Click();
  setup.Command3.Click();
  Form20& opening = app.screen<Form20>();
  for (const auto& [code, amount] : kOpeningBalances) {
    Require(testing::Select(opening.List2, code), "opening-balance code");
    opening.Text2.setText(amount);
    opening.Command2.Click();
  }
  opening.Command7.Click();
  opening.Command3.Click();
  Form21& accounts = app.screen<Form21>();
  for (const auto& [code, name] : kNamedLines) {
    Require(testing::Select(accounts.List2, code), "profit-and-loss code");
    accounts.Text1.setText(name);
    Require(testing::Select(accounts.List1, kTaxable), "tax class");
    accounts.Command1.Click();
  }
  accounts.Command5.Click();
  accounts.Command2.Click();
}

void SetUpBook(App& app, Book book) {
  OpenBook(app, book);
  if (book == Book::Plain) {
    SetUpPlain(app);
  } else {
    SetUpTaxed(app);
  }
}

// Types each line into the journal screen and presses its "OK"; the screen
// must take every one.
void TypeLines(App& app, Book book, const std::vector<TypedLine>& lines) {
  if (book == Book::Plain) {
    app.screen<Form13>().Command2.Click();
    form2& screen = app.screen<form2>();
    for (const TypedLine& line : lines) {
      screen.Text1.setText(line.date);
      screen.Text2.setText(line.debit);
      screen.Text3.setText(line.credit);
      screen.Text4.setText(line.amount);
      screen.Text5.setText(line.description);
      screen.Command1.Click();
      Require(screen.Text1.Text().empty(), "the plain journal refused a line");
    }
    screen.Command6.Click();
    return;
  }
  app.screen<Form19>().Command3.Click();
  Form24& screen = app.screen<Form24>();
  for (const TypedLine& line : lines) {
    screen.Text1.setText(line.date);
    screen.Text2.setText(line.debit);
    screen.Text5.setText(line.credit);
    screen.Text3.setText(line.amount);
    screen.Text6.setText(line.description);
    testing::Select(screen.List1, line.debitClass);
    testing::Select(screen.List2, "");
    screen.Command2.Click();
    Require(screen.Text1.Text().empty(), "the taxed journal refused a line");
  }
  screen.Command3.Click();
}

std::vector<TypedLine> SmallYearOf(Book book) {
  std::vector<TypedLine> lines = kSmallYear;
  if (book == Book::Taxed) lines.insert(lines.begin() + 7, kInputTaxLine);
  return lines;
}

// Debit and credit codes of the full year's lines, taken in turn: rent, key
// money and the car park into the bank, expenses, a fitting bought, loan
// repaid, deposits held, the owner's money in and out.
struct CodePair {
  int debit;
  int credit;
};
constexpr CodePair kFullYearPairs[] = {
    {110, 700}, {110, 700}, {100, 710}, {110, 720}, {740, 110}, {750, 110}, {760, 100}, {770, 200},
    {780, 110}, {790, 110}, {810, 110}, {860, 100}, {240, 110}, {400, 110}, {330, 110}, {110, 610}};

// Every row of the journal as registration writes it (JournalRowCells), the
// user picking "課税" where the account table leaves the class open (every
// fourth line "非課税"); the last entry is then registered under its number
// through the book's engine (JournalEngine::Register), which stores the
// journal and the next number as the registration of entry 5999 does.
void FillFullJournal(App& app, Book book) {
  if (book == Book::Plain) {
    app.screen<Form13>().Command2.Click();
  } else {
    app.screen<Form19>().Command3.Click();
  }
  JournalEngine engine =
      (book == Book::Plain ? app.screen<form2>().Journal() : app.screen<Form24>().Journal())
          .Engine();
  BookState& state = app.book(book);
  const JournalLayout& layout = PartsOf(book).journal;
  const AccountChart chart = AccountChartOf(app, book);
  for (int row = 1; row <= kLastVoucherNo; ++row) {
    const CodePair& pair =
        kFullYearPairs[static_cast<std::size_t>(row) % std::size(kFullYearPairs)];
    const LineAsTyped typed{
        .date = std::to_string(101 + (row % 12) * 100 + row % 28),
        .debitCode = std::to_string(pair.debit),
        .creditCode = std::to_string(pair.credit),
        .amount = std::to_string(1000 + (row * 7919) % 250000),
        .description = "第" + std::to_string(row % 40 + 101) + "号室",
    };
    LineClasses classes;
    if (book == Book::Taxed) {
      Form24& screen = app.screen<Form24>();
      const std::string_view picked = row % 4 == 0 ? kTaxExempt : kTaxable;
      SelectListItem(screen.List1, picked);
      SelectListItem(screen.List2, picked);
      const SideClass debit = ChooseSideClass(chart, pair.debit, JournalSide::Debit, screen.List1);
      const SideClass credit =
          ChooseSideClass(chart, pair.credit, JournalSide::Credit, screen.List2);
      classes = {debit.text, credit.text};
    }
    if (row < kLastVoucherNo) {
      const std::vector<std::string> cells =
          JournalRowCells(layout, row, ReadJournalLine(typed), chart, classes);
      for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
        state.journal.setTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
      }
    } else {
      state.numbers.Set({NumberText(row), NumberText(row), std::nullopt});
      const Answer<Registration> done = engine.Register(typed, classes);
      if (!done.IsDone() || done->outcome != Registration::Outcome::Stored) {
        throw std::runtime_error("the full year's last entry was not stored: " + done.Words());
      }
    }
  }
}

// Replaces one cell of a stored journal line (cells counted from 0), the
// rest of the file untouched; the file is read and written as the program
// reads and writes it.
void DamageCell(App& app, Book book, int row, int col, const std::string& text) {
  const std::filesystem::path path = app.Path(PartsOf(book).files.journal);
  Grid grid("damaged", kJournalRows, PartsOf(book).journal.Cols());
  LoadGridFile(grid, path);
  grid.setTextMatrix(row, col, text);
  SaveGridFile(grid, path);
}

// Replaces a whole stored line with bytes given exactly.
void DamageLineBytes(App& app, Book book, int row, const std::string& bytes) {
  const std::filesystem::path path = app.Path(PartsOf(book).files.journal);
  const std::optional<std::string> file = ReadFileBytes(path);
  Require(file.has_value(), "no journal to damage");
  std::string text = *file;
  std::size_t start = 0;
  for (int k = 1; k < row; ++k) start = text.find("\r\n", start) + 2;
  const std::size_t end = text.find("\r\n", start);
  text.replace(start, end - start, bytes);
  ReplaceFileBytes(path, text);
}

// Puts one byte before the first stored occurrence of a text.
void InsertByteBefore(App& app, Book book, std::string_view text, char byte) {
  const std::filesystem::path path = app.Path(PartsOf(book).files.journal);
  std::string bytes = ReadFileBytes(path).value_or(std::string());
  const std::size_t at = bytes.find(Utf8ToCp932(text));
  Require(at != std::string::npos, "no text to damage");
  bytes.insert(at, 1, byte);
  ReplaceFileBytes(path, bytes);
}

}  // namespace

void KeepSmallYear(App& app) {
  for (Book book : kBooks) {
    SetUpBook(app, book);
    TypeLines(app, book, SmallYearOf(book));
  }
}

void KeepFullYear(App& app) {
  for (Book book : kBooks) {
    SetUpBook(app, book);
    FillFullJournal(app, book);
  }
}

void KeepDamagedYear(App& app) {
  KeepSmallYear(app);
  // Plain book: damage that no sum reads, or that the statements read by
  // their rules.
  const JournalLayout& plain = PartsOf(Book::Plain).journal;
  DamageCell(app, Book::Plain, 2, plain.debitCode, "999");     // a code no account has
  DamageCell(app, Book::Plain, 10, plain.entryDate, "40000");  // a date past every month
  DamageLineBytes(app, Book::Plain, 6, "6\t315");              // a line cut short
  InsertByteBefore(app, Book::Plain, "生活費", '\xFD');        // not a code page 932 byte
  // Taxed book: an amount and a date that do not read as numbers, and a class
  // that is not exactly "課税".
  const JournalLayout& taxed = PartsOf(Book::Taxed).journal;
  DamageCell(app, Book::Taxed, 9, taxed.amount, "5O,000");
  DamageCell(app, Book::Taxed, 11, taxed.entryDate, "4月15日");
  DamageCell(app, Book::Taxed, 14, taxed.creditTaxClass, "課　税");
}

}  // namespace ledgerdesk::golden
