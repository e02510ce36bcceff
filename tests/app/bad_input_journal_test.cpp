// Every bad input the journal screens of both books can receive, tried once:
// date, codes, amount, description, tax class, the recall number and the
// data folder under a registration.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "journal/form24.h"
#include "journal/journal_test_support.h"
#include "support/bad_input.h"

namespace ledgerdesk {
namespace {

using testing::BadInput;
using testing::Box;

// A journal screen as the menu opens it: entries 1 and 2 stored, the next
// number 3.
struct JournalWorld {
  JournalWorld(App& theApp, testing::DataFolder& theData, testing::RecordingDesktop&, Book theBook)
      : app(theApp), data(theData), book(theBook), screen(testing::JournalScreen::Of(theApp, theBook)) {
    testing::JournalRows rows;
    rows[1] = Taxed() ? std::vector<std::string>{"1", "110", "100", "現金", "課税", "700", "賃貸料",
                                                  "課税", "1,080", "家賃"}
                      : std::vector<std::string>{"1", "110", "100", "現金", "700", "賃貸料",
                                                  "1,000", "家賃"};
    rows[2] = rows[1];
    rows[2][0] = "2";
    data.Write(JournalFile(), testing::JournalText(Layout(), rows));
    data.Write(NumberFile(), "3\r\n");
    app.book(book).numbers.Set({.next = "3", .shown = "3"});
    EXPECT_TRUE(testing::JournalOf(app, book).Load().IsDone());
  }

  bool Taxed() const { return book == Book::Taxed; }
  const JournalLayout& Layout() const { return PartsOf(book).journal; }
  std::string JournalFile() const { return testing::FileName(PartsOf(book).files.journal); }
  std::string NumberFile() const { return testing::FileName(PartsOf(book).files.voucherNo); }

  // A line that registers as it stands; each case spoils one field.
  void TypeGoodLine() const {
    testing::TypeEntry(screen.boxes, "415", "760", "100", "5,400", "修繕");
  }
  void Register() const { screen.registerOk.Click(); }
  void Recall(const std::string& number) const {
    screen.recallNumber.setText(number);
    screen.recall.Click();
  }
  // Entry 3's cell of a column, as the grid holds it.
  std::string Cell(int col) const { return screen.grid.TextMatrix(3, col); }

  App& app;
  testing::DataFolder& data;
  Book book;
  testing::JournalScreen screen;
};

using Input = BadInput<JournalWorld>;
using testing::InBooks;

constexpr auto kJournal = &BookFiles::journal;
constexpr auto kVoucherNo = &BookFiles::voucherNo;

// The red message of a failed field, in each book's words.
std::string FieldMessage(Book book, int field) {
  static const char* const words[] = {"日付エラーです", "借方コードエラーです",
                                      "貸方コードエラーです", "金額エラーです"};
  if (book == Book::Taxed && field == 1) return "日付を入れましょう";
  return words[field - 1];
}

TextBox& Field(JournalWorld& w, int field) {
  TextBox* boxes[] = {&w.screen.boxes.date, &w.screen.boxes.debitCode, &w.screen.boxes.creditCode,
                      &w.screen.boxes.amount, &w.screen.boxes.description};
  return *boxes[field - 1];
}

int Column(const JournalLayout& l, int field) {
  const int cols[] = {l.entryDate, l.debitCode, l.creditCode, l.amount, l.description};
  return cols[field - 1];
}

// A field the validation refuses: its red message, nothing else.
Input Invalid(const char* name, int field, std::string typed) {
  return {.name = name,
          .arrange =
              [field, typed](JournalWorld& w) {
                w.TypeGoodLine();
                Field(w, field).setText(typed);
              },
          .press = [](JournalWorld& w) { w.Register(); },
          .changes = {"form2.Label10", "Form24.Label4"},
          .check =
              [field](JournalWorld& w) {
                EXPECT_EQ(w.screen.validation.Caption(), FieldMessage(w.book, field));
              }};
}

// The book's box for a line it cannot store.
Box RegistrationError(Book book) {
  return book == Book::Plain ? testing::InputError()
                             : testing::Says("エラーが発生しました。入力をやり直してください。");
}

// A line that passes the validation but cannot be stored: the book's box,
// nothing written, the inputs kept.
Input Unregistrable(Book book, const char* name, std::function<void(JournalWorld&)> spoil,
                    bool needsReadOnlyFile = false) {
  return {.name = name,
          .arrange =
              [spoil](JournalWorld& w) {
                w.TypeGoodLine();
                spoil(w);
              },
          .press = [](JournalWorld& w) { w.Register(); },
          .boxes = {RegistrationError(book)},
          .needsReadOnlyFile = needsReadOnlyFile};
}

// A line that cannot be stored because a file cannot be written: the box
// names that file, never the input.
Input Unwritable(Book book, const char* name, std::function<void(JournalWorld&)> spoil,
                 std::string file, bool needsReadOnlyFile = false) {
  Input input = Unregistrable(book, name, std::move(spoil), needsReadOnlyFile);
  input.boxes = {testing::WriteRefused(file)};
  return input;
}

// The same when the file must be read first (the number file's old bytes,
// kept to put back should the journal fail).
Input Unreadable(Book book, const char* name, std::function<void(JournalWorld&)> spoil,
                 std::string file) {
  Input input = Unregistrable(book, name, std::move(spoil));
  input.boxes = {testing::ReadRefused(file)};
  return input;
}

// Entry 3 stored whole, in the grid and as line 3 of the journal file, and
// the number advanced.
void ExpectEntry3Stored(JournalWorld& w) {
  const JournalLayout& l = w.Layout();
  const std::vector<std::string> lines = testing::StoredLines(w.data, l);
  ASSERT_GE(lines.size(), 3u);
  std::string row;
  for (int col = 0; col < l.Cols(); ++col) {
    if (col > 0) row += '\t';
    row += w.screen.grid.TextMatrix(3, col);
  }
  EXPECT_EQ(lines[2], row);
  EXPECT_EQ(w.screen.number.Caption(), "4");
  EXPECT_EQ(w.data.Read(w.NumberFile()), "4\r\n");
}

// A field stored as typed or as its number: entry 3's cell holds `stored`.
Input Stored(const char* name, int field, std::string typed, std::string stored) {
  return {.name = name,
          .arrange =
              [field, typed](JournalWorld& w) {
                w.TypeGoodLine();
                Field(w, field).setText(typed);
              },
          .press = [](JournalWorld& w) { w.Register(); },
          .refused = false,
          .written = {kJournal, kVoucherNo},
          .check =
              [field, stored](JournalWorld& w) {
                EXPECT_EQ(w.Cell(Column(w.Layout(), field)), stored);
                ExpectEntry3Stored(w);
              }};
}

// A recall number that names no entry changes nothing: the plain book says
// nothing, the taxed book shows the input-error box.
Input NoSuchEntry(Book book, const char* name, std::string number) {
  return {.name = name,
          .arrange = [number](JournalWorld& w) { w.screen.recallNumber.setText(number); },
          .press = [](JournalWorld& w) { w.screen.recall.Click(); },
          .boxes = book == Book::Plain ? std::vector<Box>{} : std::vector<Box>{testing::InputError()}};
}

// Entry 1 recalled, then `spoil`, then the correction stored (the plain
// book's one OK, the taxed "修正OK").
Input Correction(const char* name, std::function<void(JournalWorld&)> spoil, Box box) {
  return {.name = name,
          .arrange =
              [spoil](JournalWorld& w) {
                w.Recall("1");
                spoil(w);
              },
          .press = [](JournalWorld& w) { w.screen.correctionOk.Click(); },
          .boxes = {std::move(box)}};
}

std::vector<Input> Inputs(Book book) {
  std::vector<Input> inputs = {
      Invalid("DateLetters", 1, "abc"),
      Invalid("DateEmpty", 1, ""),
      Invalid("DateFullWidthDigits", 1, "４１５"),
      Invalid("DateBeyond32Bits", 1, "99999999999"),
      Invalid("DateWithExponent", 1, "4e2"),
      Invalid("DebitLetters", 2, "abc"),
      Invalid("DebitEmpty", 2, ""),
      Invalid("DebitFullWidthDigits", 2, "７６０"),
      Invalid("CreditAccountName", 3, "現金"),
      Invalid("CreditFullWidthDigits", 3, "１００"),
      Invalid("AmountLetters", 4, "千円"),
      Invalid("AmountEmpty", 4, ""),
      Invalid("AmountFullWidthDigits", 4, "５，４００"),
      Invalid("AmountYenSign", 4, "¥5400"),
      Invalid("AmountBeyond32Bits", 4, "3,000,000,000"),
      Invalid("AmountBelow32Bits", 4, "-2147483649"),
      Invalid("AmountRoundsBeyond32Bits", 4, "2147483647.5"),
      Invalid("AmountNotANumberWord", 4, "nan"),
      Invalid("AmountInfinity", 4, "inf"),
      Invalid("AmountHexadecimal", 4, "0x1F4"),
      Invalid("AmountSeparatorFirst", 4, ",5400"),
      Invalid("DateTwoSigns", 1, "--415"),
      // A date is no calendar day: any 32-bit number is stored.
      Stored("DateZero", 1, "0", "0"),
      Stored("DateMonth13", 1, "1301", "1301"),
      Stored("Date40000", 1, "40000", "40000"),
      Stored("DateNegative", 1, "-5", "-5"),
      Stored("DateLeadingZero", 1, "0415", "415"),
      Stored("DateHalfToEven", 1, "414.5", "414"),
      Stored("DateManyLeadingZeros", 1, std::string(40, '0') + "415", "415"),
      Stored("DateWithBlanksAround", 1, " 415 ", "415"),
      Stored("DebitNegative", 2, "-100", "-100"),
      Stored("DebitNamesNoAccount", 2, "999", "999"),
      Stored("AmountNegative", 4, "-1500", "-1,500"),
      Stored("AmountZero", 4, "0", "0"),
      Stored("AmountLargest", 4, "2147483647", "2,147,483,647"),
      Stored("AmountSmallest", 4, "-2147483648", "-2,147,483,648"),
      Stored("AmountHalfToEvenAtTheEdge", 4, "-2147483648.5", "-2,147,483,648"),
      Stored("AmountLongFraction", 4, "5400." + std::string(40, '9'), "5,401"),
      Stored("DescriptionEmpty", 5, "", ""),
      Stored("DescriptionTabCrLf", 5, "家賃\t4月\r\n分", "家賃 4月  分"),
      Stored("DescriptionOwnCharacters", 5, "①髙～㈱", "①髙～㈱"),
      Stored("DescriptionHuge", 5, std::string(3000, 'x'), std::string(3000, 'x')),
      {.name = "DescriptionUnstorable",
       .arrange =
           [](JournalWorld& w) {
             w.TypeGoodLine();
             w.screen.boxes.description.setText("修繕😀♡€");
           },
       .press = [](JournalWorld& w) { w.Register(); },
       .boxes = {testing::Unstorable("「😀」「♡」「€」")}},
      // The taxed book: a side whose class the user chooses, nothing chosen.
      {.name = "ClassNotChosen",
       .arrange =
           [](JournalWorld& w) {
             w.TypeGoodLine();
             w.screen.boxes.debitCode.setText("200");
             w.app.screen<Form24>().List1.setListIndex(-1);
           },
       .press = [](JournalWorld& w) { w.Register(); },
       .refused = false,
       .written = {kJournal, kVoucherNo},
       .check =
           [](JournalWorld& w) {
             EXPECT_EQ(w.Cell(w.Layout().debitTaxClass), "");
             ExpectEntry3Stored(w);
           },
       .onlyIn = Book::Taxed},
      {.name = "RegistrationWhileACorrectionIsPending",
       .arrange =
           [](JournalWorld& w) {
             w.Recall("1");
             w.TypeGoodLine();
           },
       .press = [](JournalWorld& w) { w.Register(); },
       .boxes = {testing::Says("登録ＯＫではなく、修正ＯＫを押してください。このウィンドウを閉じたあと、"
                               "再度エラーメッセージが表示されます。"),
                 testing::Says("エラーが発生しました。入力をやり直してください。")},
       .changes = {"Form24.Text1", "Form24.Text2", "Form24.Text3", "Form24.Text5", "Form24.Text6",
                   "Form24.Text8", "Form24.Label14", "Form24.Label15"},
       .check =
           [](JournalWorld& w) {
             for (const std::string& text : testing::EntryTexts(w.screen.boxes)) {
               EXPECT_EQ(text, "");
             }
             EXPECT_EQ(w.screen.number.Caption(), "");
           },
       .onlyIn = Book::Taxed},
      // The taxed correction stores the line, then reports a number file gone.
      {.name = "CorrectionWithTheNumberFileGone",
       .arrange =
           [](JournalWorld& w) {
             w.Recall("1");
             w.screen.boxes.amount.setText("2,160");
             std::filesystem::remove(w.data.Path(w.NumberFile()));
           },
       .press = [](JournalWorld& w) { w.screen.correctionOk.Click(); },
       .boxes = {{::testing::AllOf(::testing::HasSubstr("data03no2.txt」が無いか、空か、仕訳番号として読めません。"),
                                   ::testing::HasSubstr("次の番号は「3」のまま")),
                  "ソラミ会計"}},
       .refused = false,
       .written = {kJournal},
       .check =
           [](JournalWorld& w) {
             EXPECT_EQ(w.screen.grid.TextMatrix(1, w.Layout().amount), "2,160");
             EXPECT_EQ(w.screen.number.Caption(), "3");
           },
       .onlyIn = Book::Taxed},
      // The plain journal is stored again on the way to the ledger.
      {.name = "LedgerButtonOverAMissingDataFolder",
       .arrange = [](JournalWorld& w) { w.data.RemoveFolder(); },
       .press = [](JournalWorld& w) { w.app.screen<form2>().Command5.Click(); },
       .boxes = {testing::WriteRefused("data03c.txt")},
       .changes = {"form2.(shown)", "form3.(shown)"},
       .onlyIn = Book::Plain},
      {.name = "CorrectionWithoutRecall",
       .arrange = [](JournalWorld& w) { w.TypeGoodLine(); },
       .press = [](JournalWorld& w) { w.app.screen<Form24>().Command6.Click(); },
       .boxes = {testing::InputError()},
       .onlyIn = Book::Taxed},
  };
  const auto unwritable = [](auto file) {
    return [file](JournalWorld& w) { testing::PutFolderInPlaceOf(w.data.Path(file(w))); };
  };
  const auto readOnly = [](auto file) {
    return [file](JournalWorld& w) { testing::MakeReadOnly(w.data.Path(file(w))); };
  };
  const auto journal = [](JournalWorld& w) { return w.JournalFile(); };
  const std::string journalName = testing::FileName(PartsOf(book).files.journal);
  const std::string numberName = testing::FileName(PartsOf(book).files.voucherNo);
  const auto numberFile = [](JournalWorld& w) { return w.NumberFile(); };
  const Box correctionError =
      book == Book::Plain ? RegistrationError(book) : testing::InputError();
  const auto number = [](std::string shown) {
    return [shown](JournalWorld& w) {
      w.app.book(w.book).numbers.Set({.next = shown, .shown = shown});
    };
  };
  const std::vector<Input> more = {
      // The entry number, as a damaged or full number file leaves it.
      Unregistrable(book, "BookFull",
                    [number](JournalWorld& w) {
                      w.screen.grid.setTextMatrix(kLastVoucherNo, w.Layout().voucherNo,
                                                  std::to_string(kLastVoucherNo));
                      number("6000")(w);
                    }),
      Unregistrable(book, "NumberZero", number("0")),
      Unregistrable(book, "NumberLetters", number("abc")),
      {.name = "NumberOfAStoredEntry",
       .arrange =
           [number](JournalWorld& w) {
             w.TypeGoodLine();
             number("1")(w);
           },
       .press = [](JournalWorld& w) { w.Register(); },
       .boxes = {testing::Says("仕訳番号 1 には既に仕訳が登録されているため、登録しませんでした。\n"
                               "次の番号を 3 にしました。もう一度登録してください。")},
       .changes = {"form2.Label12", "form2.Label13", "Form24.Label15"},
       .check = [](JournalWorld& w) { EXPECT_EQ(w.screen.number.Caption(), "3"); }},
      Unregistrable(book, "DebitBeyond16Bits",
                    [](JournalWorld& w) { w.screen.boxes.debitCode.setText("40000"); }),
      Unregistrable(book, "CreditBelow16Bits",
                    [](JournalWorld& w) { w.screen.boxes.creditCode.setText("-40000"); }),
      // The number file is written first, then the journal.
      Unwritable(book, "DataFolderMissing", [](JournalWorld& w) { w.data.RemoveFolder(); },
                 numberName),
      Unwritable(book, "JournalFileUnwritable", unwritable(journal), journalName),
      Unreadable(book, "NumberFileUnwritable", unwritable(numberFile), numberName),
      Unwritable(book, "JournalFileReadOnly", readOnly(journal), journalName, true),
      Unwritable(book, "NumberFileReadOnly", readOnly(numberFile), numberName, true),
      Unwritable(book, "DataFolderReadOnly",
                 [](JournalWorld& w) { testing::MakeReadOnly(w.data.Folder()); }, numberName,
                 true),
      NoSuchEntry(book, "RecallLetters", "abc"),
      NoSuchEntry(book, "RecallEmpty", ""),
      NoSuchEntry(book, "RecallFullWidthDigits", "１"),
      NoSuchEntry(book, "RecallZero", "0"),
      NoSuchEntry(book, "RecallNegative", "-1"),
      NoSuchEntry(book, "RecallPastTheBook", "6000"),
      NoSuchEntry(book, "RecallBeyond32Bits", "99999999999"),
      NoSuchEntry(book, "RecallEmptyRow", "99"),
      Correction("CorrectionCodeBeyond16Bits",
                 [](JournalWorld& w) { w.screen.boxes.debitCode.setText("32768"); },
                 correctionError),
      // The plain correction writes the number file again first.
      Correction("CorrectionDataFolderMissing", [](JournalWorld& w) { w.data.RemoveFolder(); },
                 testing::WriteRefused(book == Book::Plain ? numberName : journalName)),
      Correction("CorrectionDescriptionUnstorable",
                 [](JournalWorld& w) { w.screen.boxes.description.setText("😀"); },
                 testing::Unstorable("「😀」")),
  };
  inputs.insert(inputs.end(), more.begin(), more.end());
  // The plain screen checks the fields before its one OK stores a correction;
  // the taxed "修正OK" finds the date it cannot read.
  Input badDate = Correction("CorrectionDateLetters",
                             [](JournalWorld& w) { w.screen.boxes.date.setText("abc"); },
                             testing::InputError());
  if (book == Book::Plain) {
    badDate.boxes.clear();
    badDate.changes = {"form2.Label10"};
  }
  inputs.push_back(std::move(badDate));
  return inputs;
}

class JournalBadInput : public testing::BadInputTest<JournalWorld> {};

TEST_P(JournalBadInput, IsRefusedOrStoredAsTheScreenPromises) { TryIt(); }

INSTANTIATE_TEST_SUITE_P(EveryField, JournalBadInput, ::testing::ValuesIn(InBooks(&Inputs)),
                         testing::RunName<JournalWorld>);

}  // namespace
}  // namespace ledgerdesk
