// A book's journal and number files as other programs may leave them: a
// journal saved in another encoding, one longer than the book, one with a
// line of more cells than the grid's columns, one whose line ends were
// converted twice, and a number file that holds no entry number.
// Each loads, and nothing the screens then store loses a stored entry.

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_test_support.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {

using testing::FileName;
using testing::JournalRows;

// One entry of either book: number, date, codes 100 and 700, amount and
// description; the names and classes empty.
std::vector<std::string> Entry(const JournalLayout& layout, int number,
                               const std::string& description) {
  std::vector<std::string> cells(static_cast<std::size_t>(layout.Cols()));
  auto put = [&cells](int col, std::string text) {
    cells[static_cast<std::size_t>(col)] = std::move(text);
  };
  put(layout.voucherNo, std::to_string(number));
  put(layout.entryDate, std::to_string(100 + number));
  put(layout.debitCode, "100");
  put(layout.creditCode, "700");
  put(layout.amount, "1,000");
  put(layout.description, description);
  return cells;
}

// Three entries; the third's description is Japanese, the only text of the
// journal that its encoding changes.
JournalRows ThreeEntries(const JournalLayout& layout) {
  return {{1, Entry(layout, 1, "rent")}, {2, Entry(layout, 2, "rent")},
          {3, Entry(layout, 3, "家賃")}};
}

// What each book's journal screens do that the other's do not, as these
// tests meet it.
struct JournalDuties {
  void (*openBook)(App&);      // the edition screen's button of the book
  void (*enterJournal)(App&);  // from the menu, or back to it from the journal screen
  // Stores the journal again on the way to the ledger, as the plain screen
  // does; nullptr where that way stores nothing.
  void (*toLedgerStoringTheJournal)(App&);
  // Whether the screen checks the fields before its "OK" stores a
  // correction (the plain one's one "OK"); the taxed "修正OK" has no check.
  bool checksTheFieldsBeforeACorrection;
  // Every number the screen shows or keeps: the one the next "OK" writes
  // under and, on the plain screen, the next new one beside a recall.
  std::vector<std::string> (*numbers)(App&);
};

const JournalDuties& DutiesOf(Book book) {
  static const JournalDuties plain{
      [](App& app) { app.screen<Form17>().Command1.Click(); },
      [](App& app) {
        if (app.screen<form2>().Visible()) app.screen<form2>().Command6.Click();
        app.screen<Form13>().Command2.Click();
      },
      [](App& app) { app.screen<form2>().Command5.Click(); },
      true,
      [](App& app) {
        return std::vector<std::string>{app.screen<form2>().Label12.Caption(),
                                        app.screen<form2>().Label13.Caption()};
      }};
  static const JournalDuties taxed{
      [](App& app) { app.screen<Form17>().Command2.Click(); },
      [](App& app) {
        if (app.screen<Form24>().Visible()) app.screen<Form24>().Command3.Click();
        app.screen<Form19>().Command3.Click();
      },
      nullptr,
      false,
      [](App& app) { return std::vector<std::string>{app.screen<Form24>().Label15.Caption()}; }};
  return book == Book::Plain ? plain : taxed;
}

// A data folder of one book, opened from the edition screen as the user
// opens it, its journal entered through its menu.
struct BookOnScreens {
  explicit BookOnScreens(Book theBook) : book(theBook) {}

  const JournalLayout& Layout() const { return PartsOf(book).journal; }
  std::string JournalFile() const { return FileName(PartsOf(book).files.journal); }
  std::string NumberFile() const { return FileName(PartsOf(book).files.voucherNo); }
  testing::JournalScreen Screen() { return testing::JournalScreen::Of(app, book); }

  void OpenBook() {
    app.screen<Form17>().Show();
    DutiesOf(book).openBook(app);
  }

  // From the menu, or back to it from the journal screen, into the journal.
  void EnterJournal() { DutiesOf(book).enterJournal(app); }

  void Register(const std::string& date) {
    testing::TypeEntry(Screen().boxes, date, "100", "700", "2,000", "");
    Screen().registerOk.Click();
  }

  Book book;
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
};

std::string ShortName(Book book) { return testing::BookNameOf(book); }

// --- Files that the grid does not take whole --------------------------------

struct NotWhole {
  const char* name;
  void (*write)(const testing::DataFolder& data, const std::string& file,
                const JournalLayout& layout);
  std::string (*reason)(const JournalLayout& layout);  // what the refusal says of the file
};

void PrintTo(const NotWhole& damage, std::ostream* out) { *out << damage.name; }

const NotWhole kNotWhole[] = {
    // Saved as UTF-8 by another editor: the Japanese of entry 3 does not read.
    {"Utf8Journal",
     [](const testing::DataFolder& data, const std::string& file, const JournalLayout& layout) {
       data.WriteBytes(file, testing::JournalText(layout, ThreeEntries(layout)));
     },
     [](const JournalLayout&) {
       return std::string("3行目に、シフトJIS（コードページ932）の文字として読めないバイトがあります");
     }},
    // Two lines after the 5,999 the grid holds.
    {"SixThousandAndOneLines",
     [](const testing::DataFolder& data, const std::string& file, const JournalLayout& layout) {
       data.Write(file, testing::JournalText(layout, ThreeEntries(layout)) +
                            "6000\t1231\r\n6001\t1231\r\n");
     },
     [](const JournalLayout&) { return std::string("この帳簿が持てる5999行より多くの行があります"); }},
    // Entry 2 edited in another editor with a TAB too many after its number:
    // its cells shift one column on and its description goes beyond the
    // grid's last column.
    {"OneTabTooMany",
     [](const testing::DataFolder& data, const std::string& file, const JournalLayout& layout) {
       std::string text = testing::JournalText(layout, ThreeEntries(layout));
       const std::size_t line2 = text.find("\r\n") + 2;
       text.insert(text.find('\t', line2), "\t");
       data.Write(file, text);
     },
     [](const JournalLayout& layout) {
       return "2行目に、この表が持てる" + std::to_string(layout.Cols()) +
              "列より多くのセルがあります。保存すると" + std::to_string(layout.Cols() + 1) +
              "列目から後のセルが消えてしまいます";
     }},
};

class JournalNotReadWhole : public ::testing::TestWithParam<std::tuple<Book, NotWhole>> {
 protected:
  const NotWhole& damage() const { return std::get<1>(GetParam()); }

  // The damaged journal under the number 4, the book opened and its journal
  // entered.
  void SetUp() override {
    damage().write(b.data, b.JournalFile(), b.Layout());
    b.data.Write(b.NumberFile(), "4\r\n");
    journalBytes_ = b.data.Bytes(b.JournalFile());
    b.OpenBook();
    b.EnterJournal();
  }

  // Every message so far refuses the store, naming the file and why.
  void ExpectEachRefuses() {
    ASSERT_FALSE(b.desktop.Messages().empty());
    for (const auto& message : b.desktop.Messages()) {
      EXPECT_NE(message.text.find("「" + b.data.Path(b.JournalFile()).string() + "」"),
                std::string::npos)
          << message.text;
      EXPECT_NE(message.text.find("保存しませんでした"), std::string::npos) << message.text;
      EXPECT_NE(message.text.find(damage().reason(b.Layout())), std::string::npos) << message.text;
      EXPECT_EQ(message.title, "ソラミ会計");
    }
  }

  BookOnScreens b{std::get<0>(GetParam())};
  std::string journalBytes_;
};

INSTANTIATE_TEST_SUITE_P(Books, JournalNotReadWhole,
                         ::testing::Combine(testing::kBothBooks, ::testing::ValuesIn(kNotWhole)),
                         [](const auto& test) {
                           return ShortName(std::get<0>(test.param)) +
                                  std::get<1>(test.param).name;
                         });

TEST_P(JournalNotReadWhole, LoadsForViewingButEveryStoreIsRefusedAndChangesNothing) {
  // Loaded as ever, so that its figures can be seen.
  EXPECT_TRUE(b.desktop.Messages().empty());
  EXPECT_EQ(b.Screen().grid.TextMatrix(3, b.Layout().entryDate), "103");
  EXPECT_EQ(b.Screen().number.Caption(), "4");

  b.Register("1231");
  ASSERT_EQ(b.desktop.Messages().size(), 1u);
  EXPECT_EQ(b.Screen().grid.TextMatrix(4, b.Layout().entryDate), "");
  EXPECT_EQ(b.Screen().number.Caption(), "4");

  // A correction of entry 1.
  b.Screen().recallNumber.setText("1");
  b.Screen().recall.Click();
  b.Screen().boxes.amount.setText("5,000");
  b.Screen().correctionOk.Click();
  EXPECT_EQ(b.desktop.Messages().size(), 2u);
  EXPECT_EQ(b.Screen().grid.TextMatrix(1, b.Layout().amount), "1,000");

  // A journal stored on the way to the ledger too refuses there as well.
  if (const auto toLedger = DutiesOf(b.book).toLedgerStoringTheJournal) {
    toLedger(b.app);
    EXPECT_EQ(b.desktop.Messages().size(), 3u);
  }
  ExpectEachRefuses();
  EXPECT_EQ(b.data.Bytes(b.JournalFile()), journalBytes_);
  EXPECT_EQ(b.data.Bytes(b.NumberFile()), "4\r\n");
}

TEST_P(JournalNotReadWhole, ALoadThatReadsTheMendedFileWholeLetsRegistrationStoreAgain) {
  b.Register("1231");
  ExpectEachRefuses();

  // Mended: written again in the code page, within the grid's rows.
  b.data.Write(b.JournalFile(), testing::JournalText(b.Layout(), ThreeEntries(b.Layout())));
  const std::size_t before = b.desktop.Messages().size();
  b.EnterJournal();
  b.Register("1231");
  EXPECT_EQ(b.desktop.Messages().size(), before);
  const std::vector<std::string> lines = testing::StoredLines(b.data, b.Layout());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLastVoucherNo));
  EXPECT_NE(lines[2].find("家賃"), std::string::npos);
  EXPECT_EQ(lines[3].substr(0, 7), "4\t1231\t");
  EXPECT_EQ(b.data.Bytes(b.NumberFile()), "5\r\n");
}

// --- A journal in UTF-16 --------------------------------------------------------

// The journal's text as an editor saves it in UTF-16 (little-endian, with
// its byte-order mark); `text` is ASCII. Each line then reads as two, the
// second a lone NUL: every row of the grid holds something.
std::string Utf16Le(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (char c : text) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  return bytes;
}

class JournalInUtf16 : public ::testing::TestWithParam<Book> {
 protected:
  // Three entries in UTF-16 under the number 4, the book opened and its
  // journal entered.
  void SetUp() override {
    const JournalRows rows = {{1, Entry(b.Layout(), 1, "rent")},
                              {2, Entry(b.Layout(), 2, "rent")},
                              {3, Entry(b.Layout(), 3, "rent")}};
    b.data.WriteBytes(b.JournalFile(), Utf16Le(testing::JournalText(b.Layout(), rows)));
    b.data.Write(b.NumberFile(), "4\r\n");
    journalBytes_ = b.data.Bytes(b.JournalFile());
    b.OpenBook();
    b.EnterJournal();
    ASSERT_TRUE(b.desktop.Messages().empty());
  }

  // The press showed one message, and that one refuses the store, naming
  // the file; neither file changed.
  void ExpectOnlyTheRefusal(std::size_t messagesBefore) {
    ASSERT_EQ(b.desktop.Messages().size(), messagesBefore + 1);
    const std::string& text = b.desktop.Messages().back().text;
    EXPECT_NE(text.find("「" + b.data.Path(b.JournalFile()).string() + "」"), std::string::npos)
        << text;
    EXPECT_NE(text.find("保存しませんでした"), std::string::npos) << text;
    EXPECT_EQ(b.data.Bytes(b.JournalFile()), journalBytes_);
    EXPECT_EQ(b.data.Bytes(b.NumberFile()), "4\r\n");
  }

  // Every number the screen shows or keeps: the one the next "OK" writes
  // under and, on the plain screen, the next new one beside a recall.
  std::vector<std::string> Numbers() { return DutiesOf(b.book).numbers(b.app); }

  BookOnScreens b{GetParam()};
  std::string journalBytes_;
};

INSTANTIATE_TEST_SUITE_P(Books, JournalInUtf16, testing::kBothBooks, testing::BookName);

// Row 4 holds what the journal's lines read as, so the taken-number check
// once moved the number on (to 6000, which can never be registered) before
// any press showed that the journal cannot be saved over.
TEST_P(JournalInUtf16, OkShowsOnlyTheRefusalAndMovesNoNumber) {
  for (int press = 0; press < 2; ++press) {
    const std::size_t before = b.desktop.Messages().size();
    b.Register("1231");
    ExpectOnlyTheRefusal(before);
    EXPECT_EQ(b.Screen().number.Caption(), "4");
  }
}

// A recalled entry's boxes hold what the journal's bytes read as, until the
// user types the correction over them. The plain screen corrects through
// its one "OK", and a recall of the next new number's row once made that a
// new entry under a taken number.
TEST_P(JournalInUtf16, TheCorrectionShowsOnlyTheRefusalAndMovesNoNumber) {
  for (const char* recalled : {"1", "4"}) {
    SCOPED_TRACE(recalled);
    b.Screen().recallNumber.setText(recalled);
    b.Screen().recall.Click();
    ASSERT_EQ(b.Screen().number.Caption(), recalled);
    const std::vector<std::string> numbers = Numbers();

    // As recalled: the plain screen's check of the fields stops the line in
    // red before anything is stored; the taxed correction, which has no
    // such check, refuses.
    std::size_t before = b.desktop.Messages().size();
    b.Screen().correctionOk.Click();
    if (DutiesOf(b.book).checksTheFieldsBeforeACorrection) {
      EXPECT_EQ(b.desktop.Messages().size(), before);
      EXPECT_NE(b.Screen().validation.Caption(), "");
    } else {
      ExpectOnlyTheRefusal(before);
    }
    EXPECT_EQ(Numbers(), numbers);

    testing::TypeEntry(b.Screen().boxes, "1231", "100", "700", "2,000", "");
    before = b.desktop.Messages().size();
    b.Screen().correctionOk.Click();
    ExpectOnlyTheRefusal(before);
    EXPECT_EQ(Numbers(), numbers);
  }
}

// --- A power cut while the last entry was registered ------------------------

// The number file is stored before the journal, so a cut between the two
// while entry 5999 was registered leaves the full book's number over a
// journal of 5998 entries: the journal shows 5999, the entry goes there, and
// only then is the book full.
TEST(PowerCutAtTheLastEntry, TheNextRegistrationGoesTo5999) {
  for (Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(ShortName(book));
    BookOnScreens b(book);
    JournalRows rows;
    for (int number = 1; number < kLastVoucherNo; ++number) {
      rows[number] = Entry(b.Layout(), number, "rent");
    }
    b.data.Write(b.JournalFile(), testing::JournalText(b.Layout(), rows));
    b.data.Write(b.NumberFile(), "6000\r\n");
    b.OpenBook();
    b.EnterJournal();
    // The number shown is the one the next registration writes.
    for (const std::string& number : DutiesOf(book).numbers(b.app)) EXPECT_EQ(number, "5999");

    b.Register("1231");
    EXPECT_TRUE(b.desktop.Messages().empty());
    rows[kLastVoucherNo] = testing::RowCells(b.Screen().grid, kLastVoucherNo);
    EXPECT_EQ(rows[kLastVoucherNo][static_cast<std::size_t>(b.Layout().voucherNo)], "5999");
    EXPECT_EQ(rows[kLastVoucherNo][static_cast<std::size_t>(b.Layout().entryDate)], "1231");
    EXPECT_EQ(b.data.Read(b.JournalFile()), testing::JournalText(b.Layout(), rows));
    EXPECT_EQ(b.data.Bytes(b.NumberFile()), "6000\r\n");
    EXPECT_EQ(b.Screen().number.Caption(), "6000");

    // Now the book is full.
    b.Register("1231");
    ASSERT_EQ(b.desktop.Messages().size(), 1u);
    EXPECT_EQ(b.desktop.Messages()[0].text, b.Screen().registrationError);
    EXPECT_EQ(b.data.Read(b.JournalFile()), testing::JournalText(b.Layout(), rows));
  }
}

// Empty cells after a line's last cell (TABs an editor left at the line's
// end) hold nothing a save could lose: registration stores as ever.
TEST(JournalWithEmptySurplusCells, RegistersAndStoresEveryEntry) {
  for (const Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(testing::BookNameOf(book));
    BookOnScreens b(book);
    std::string text;
    for (char c : testing::JournalText(b.Layout(), ThreeEntries(b.Layout()))) {
      if (c == '\r') text += "\t\t";
      text += c;
    }
    b.data.Write(b.JournalFile(), text);
    b.data.Write(b.NumberFile(), "4\r\n");
    b.OpenBook();
    b.EnterJournal();
    b.Register("1231");
    EXPECT_TRUE(b.desktop.Messages().empty());
    const std::vector<std::string> lines = testing::StoredLines(b.data, b.Layout());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLastVoucherNo));
    EXPECT_NE(lines[2].find("家賃"), std::string::npos);
    EXPECT_EQ(lines[3].substr(0, 7), "4\t1231\t");
    EXPECT_EQ(b.data.Bytes(b.NumberFile()), "5\r\n");
  }
}

// --- Line ends converted twice ------------------------------------------------

class JournalWithLineEndsConvertedTwice : public ::testing::TestWithParam<Book> {};

INSTANTIATE_TEST_SUITE_P(Books, JournalWithLineEndsConvertedTwice, testing::kBothBooks,
                         testing::BookName);

// What a journal screen made of three stored entries: the number in each of
// the first four rows, entry 2 recalled, and the files after a registration.
struct JournalSeen {
  std::vector<std::string> numbers;
  std::string recalledDate;
  std::vector<std::string> messages;
  std::string journal;
  std::string numberFile;

  bool operator==(const JournalSeen&) const = default;
};

void PrintTo(const JournalSeen& seen, std::ostream* out) {
  *out << "rows " << ::testing::PrintToString(seen.numbers) << ", recalled date "
       << seen.recalledDate << ", messages " << ::testing::PrintToString(seen.messages);
}

// The three entries stored with each LF of the file preceded by `beforeLf`.
JournalSeen RegisterOverLinesEndedBy(Book book, const std::string& beforeLf) {
  BookOnScreens b(book);
  std::string text;
  for (char c : testing::JournalText(b.Layout(), ThreeEntries(b.Layout()))) {
    if (c == '\n') text += beforeLf;
    if (c != '\r') text += c;
  }
  b.data.Write(b.JournalFile(), text);
  b.data.Write(b.NumberFile(), "4\r\n");
  b.OpenBook();
  b.EnterJournal();

  JournalSeen seen;
  for (int row = 1; row <= 4; ++row) {
    seen.numbers.push_back(b.Screen().grid.TextMatrix(row, b.Layout().voucherNo));
  }
  b.Register("1231");
  b.Screen().recallNumber.setText("2");
  b.Screen().recall.Click();
  seen.recalledDate = b.Screen().boxes.date.Text();
  for (const auto& message : b.desktop.Messages()) seen.messages.push_back(message.text);
  seen.journal = b.data.Bytes(b.JournalFile());
  seen.numberFile = b.data.Bytes(b.NumberFile());
  return seen;
}

// Every line of the journal ended by CR CR LF (or more CRs) is read as if it
// ended by CR LF: each entry stands in the row of its number, recall and
// registration meet the numbers, and the store writes one CR LF a line.
TEST_P(JournalWithLineEndsConvertedTwice, KeepsEachEntryInTheRowOfItsNumber) {
  const JournalSeen crLf = RegisterOverLinesEndedBy(GetParam(), "\r");
  EXPECT_EQ(crLf.numbers, (std::vector<std::string>{"1", "2", "3", ""}));
  EXPECT_EQ(crLf.recalledDate, "102");
  EXPECT_TRUE(crLf.messages.empty());
  EXPECT_EQ(crLf.numberFile, "5\r\n");
  EXPECT_EQ(RegisterOverLinesEndedBy(GetParam(), "\r\r"), crLf);
  EXPECT_EQ(RegisterOverLinesEndedBy(GetParam(), "\r\r\r"), crLf);
}

// --- Number files that hold no entry number -------------------------------------

struct NumberFile {
  const char* name;
  const char* bytes;  // nullptr: no file
};

void PrintTo(const NumberFile& file, std::ostream* out) { *out << file.name; }

const NumberFile kMissingNumberFile{"Missing", nullptr};

const NumberFile kDamagedNumberFiles[] = {
    {"Text", "abc\r\n"},
    {"Zero", "0\r\n"},
    {"Negative", "-4\r\n"},
    {"BeyondTheFullBook", "6001\r\n"},
    {"FarBeyondTheBook", "99999999999\r\n"},
    {"ByteOrderMark", "\xEF\xBB\xBF" "4\r\n"},
    {"WordsAfterTheNumber", "4 entries\r\n"},
    {"FullWidthDigits", "\x82\x53\r\n"},
};

// What a book showed and stored through two registrations.
struct Outcome {
  std::vector<std::string> messages;
  std::string numberShown;
  std::string journal;
  std::string numberFile;

  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "shown " << outcome.numberShown << ", number file "
       << ::testing::PrintToString(outcome.numberFile) << ", messages "
       << ::testing::PrintToString(outcome.messages);
}

// Three stored entries under the number file given, the book opened and two
// lines registered one after the other.
Outcome RegisterTwice(Book book, const NumberFile& numberFile) {
  BookOnScreens b(book);
  b.data.Write(b.JournalFile(), testing::JournalText(b.Layout(), ThreeEntries(b.Layout())));
  if (numberFile.bytes != nullptr) b.data.WriteBytes(b.NumberFile(), numberFile.bytes);
  b.OpenBook();
  b.EnterJournal();
  b.Register("1230");
  b.Register("1231");
  Outcome outcome;
  for (const auto& message : b.desktop.Messages()) outcome.messages.push_back(message.text);
  outcome.numberShown = b.Screen().number.Caption();
  outcome.journal = b.data.Bytes(b.JournalFile());
  outcome.numberFile = b.data.Bytes(b.NumberFile());
  return outcome;
}

class DamagedNumberFile : public ::testing::TestWithParam<std::tuple<Book, NumberFile>> {};

INSTANTIATE_TEST_SUITE_P(Books, DamagedNumberFile,
                         ::testing::Combine(testing::kBothBooks,
                                            ::testing::ValuesIn(kDamagedNumberFiles)),
                         [](const auto& test) {
                           return ShortName(std::get<0>(test.param)) +
                                  std::get<1>(test.param).name;
                         });

// A missing number file counts as 1: the first registration is told that
// entry 1 is taken and moves on to the first free number, the second stores
// there and writes the next number.
TEST(MissingNumberFile, MovesTheFirstRegistrationOnToTheFirstFreeRow) {
  for (Book book : {Book::Plain, Book::Taxed}) {
    SCOPED_TRACE(ShortName(book));
    const Outcome missing = RegisterTwice(book, kMissingNumberFile);
    EXPECT_EQ(missing.messages, std::vector<std::string>{TakenNumberMessage(1, 4)});
    EXPECT_EQ(missing.numberShown, "5");
    EXPECT_EQ(missing.numberFile, "5\r\n");
  }
}

TEST_P(DamagedNumberFile, IsTakenAsAMissingOneAndTheNextRegistrationWritesAGoodOne) {
  const Book book = std::get<0>(GetParam());
  EXPECT_EQ(RegisterTwice(book, std::get<1>(GetParam())), RegisterTwice(book, kMissingNumberFile));
}

}  // namespace
}  // namespace ledgerdesk
