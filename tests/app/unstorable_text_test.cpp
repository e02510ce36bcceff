// Typed text that code page 932 cannot hold is refused by every handler that
// stores it, before anything is written, and stays as typed to be mended.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "app/screen.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "journal/journal_test_support.h"
#include "setup/account_test_support.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "shell/form19.h"
#include "shell/journal_load.h"
#include "support/data_folder.h"
#include "support/file_bytes.h"

namespace ledgerdesk {
namespace {

using ::testing::HasSubstr;
using testing::AppTest;

// Every file under the drive root with its bytes.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  // The map is keyed by path relative to the root and sorted, so two snapshots compare equal
  // whatever order the directory walk takes; only regular files count, so a new empty folder would
  // not show as a change.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // The whole byte content is kept, so a rewrite with identical bytes is not seen as a change
    // but any altered byte is.
    files[entry.path().lexically_relative(root).string()] = testing::FileBytes(entry.path());
  }
  return files;
}

// One handler that stores typed text: where the text is typed, what else it
// needs to store a line, the button, and the grid it writes into (if any).
struct TypedTextHandler {
  // Label printed for the parameter; the part before the first ASCII space also starts the
  // generated test name.
  const char* what;
  // Brings the screen to where one press would store a line: loads files, selects a list entry, or
  // queues a dialog answer.
  std::function<void(App&, testing::DataFolder&)> prepare;
  std::function<TextBox&(App&)> box;
  // The button whose handler stores the text in the box.
  std::function<void(App&)> press;
  // Handlers that write only files keep this default, so their grid comparison is between two
  // empty vectors.
  std::function<const Grid*(App&)> grid = [](App&) -> const Grid* { return nullptr; };
};

// A journal of one entry, loaded as the menu loads it, and the number after it.
void OpenJournal(App& app, testing::DataFolder& data, Book book) {
  // Writes a journal of one entry plus its number file into the data folder, then loads them the
  // way the menu does.
  const BookParts& parts = PartsOf(book);
  const JournalLayout& layout = parts.journal;
  testing::JournalRows rows;
  // The plain book's row has 8 cells; the taxed book's has 10, with a tax class after each account
  // name.
  rows[1] = layout.book == Book::Plain
                ? std::vector<std::string>{"1", "110", "100", "現金", "700", "賃貸料", "1,000", "家賃"}
                : std::vector<std::string>{"1", "110", "100", "現金", "課税", "700", "賃貸料",
                                           "課税", "1,000", "家賃"};
  data.Write(testing::FileName(parts.files.journal), testing::JournalText(layout, rows));
  // The number file holds 2, the number that follows the single stored entry.
  data.Write(testing::FileName(parts.files.voucherNo), "2\r\n");
  ASSERT_TRUE(LoadJournal(app, book).IsDone());
}

// Fills every entry box of form2 but Text5, which is left empty for the test to fill, after
// opening the plain journal with next and shown number 2.
void PlainLine(App& app, testing::DataFolder& data) {
  form2& f = app.screen<form2>();
  OpenJournal(app, data, Book::Plain);
  app.book(Book::Plain).numbers.Set({.next = "2", .shown = "2"});
  testing::TypeEntry({f.Text1, f.Text2, f.Text3, f.Text4, f.Text5}, "120", "100", "700", "5", "");
}

// As PlainLine for Form24; the boxes are typed in the order Text1, Text2, Text5, Text3, Text6, and
// Text6 is the one left empty.
void TaxedLine(App& app, testing::DataFolder& data) {
  Form24& f = app.screen<Form24>();
  OpenJournal(app, data, Book::Taxed);
  app.book(Book::Taxed).numbers.Set({.next = "2", .shown = "2"});
  testing::TypeEntry({f.Text1, f.Text2, f.Text5, f.Text3, f.Text6}, "120", "100", "700", "5", "");
}

// Built once as a function-local static, so ValuesIn and every test case refer to the same
// handlers.
const std::vector<TypedTextHandler>& Handlers() {
  static const std::vector<TypedTextHandler> handlers = {
      {"form2 ＯＫ, a new line", PlainLine,
       [](App& a) -> TextBox& { return a.screen<form2>().Text5; },
       [](App& a) { a.screen<form2>().Command1.Click(); },
       [](App& a) -> const Grid* { return &a.screen<form2>().MSFlexGrid1; }},
      {"form2 ＯＫ, a recalled line",
       [](App& a, testing::DataFolder& d) {
         PlainLine(a, d);
         // Puts 1 in the number box and presses Command2 so that entry 1 is recalled before the
         // text is typed, making the following OK store over a recalled line.
         a.screen<form2>().Text7.setText("1");
         a.screen<form2>().Command2.Click();
       },
       [](App& a) -> TextBox& { return a.screen<form2>().Text5; },
       [](App& a) { a.screen<form2>().Command1.Click(); },
       [](App& a) -> const Grid* { return &a.screen<form2>().MSFlexGrid1; }},
      {"Form24 OK", TaxedLine, [](App& a) -> TextBox& { return a.screen<Form24>().Text6; },
       [](App& a) { a.screen<Form24>().Command2.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form24>().MSFlexGrid1; }},
      {"Form24 修正OK",
       [](App& a, testing::DataFolder& d) {
         TaxedLine(a, d);
         // Recalls entry 1 through Text8 and Command4, so the press of Command6 stores the
         // recalled line.
         a.screen<Form24>().Text8.setText("1");
         a.screen<Form24>().Command4.Click();
       },
       [](App& a) -> TextBox& { return a.screen<Form24>().Text6; },
       [](App& a) { a.screen<Form24>().Command6.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form24>().MSFlexGrid1; }},
      {"Form4 登　録", [](App&, testing::DataFolder&) {},
       [](App& a) -> TextBox& { return a.screen<Form4>().Text1; },
       [](App& a) { a.screen<Form4>().Command4.Click(); }},
      {"Form18 登録", [](App&, testing::DataFolder&) {},
       [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
       [](App& a) { a.screen<Form18>().Command4.Click(); }},
      {"Form18 実　行 (accounts)", [](App&, testing::DataFolder&) {},
       [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
       [](App& a) { a.screen<Form18>().Command3.Click(); }},
      {"Form4 実　行 (file creation)",
       [](App& a, testing::DataFolder& d) {
         // Queues memo.txt in the data folder as the save dialog's answer, so a press that got
         // past the check would create a file the snapshot would catch.
         static_cast<testing::RecordingDesktop&>(a.desktop()).AnswerSaveDialog(d.Path("memo.txt"));
       },
       [](App& a) -> TextBox& { return a.screen<Form4>().Text1; },
       [](App& a) { a.screen<Form4>().Command1.Click(); }},
      {"Form18 実　行 (file creation)",
       [](App& a, testing::DataFolder& d) {
         static_cast<testing::RecordingDesktop&>(a.desktop()).AnswerSaveDialog(d.Path("memo.txt"));
       },
       [](App& a) -> TextBox& { return a.screen<Form18>().Text1; },
       [](App& a) { a.screen<Form18>().Command2.Click(); }},
      {"Form6 Ｏ　Ｋ (name)",
       [](App& a, testing::DataFolder&) { testing::Select(a.screen<Form6>().List1, "300"); },
       [](App& a) -> TextBox& { return a.screen<Form6>().Text1; },
       [](App& a) { a.screen<Form6>().Command2.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form6>().MSFlexGrid1; }},
      {"Form6 Ｏ　Ｋ (opening balance)",
       [](App& a, testing::DataFolder&) { testing::Select(a.screen<Form6>().List2, "100"); },
       [](App& a) -> TextBox& { return a.screen<Form6>().Text2; },
       [](App& a) { a.screen<Form6>().Command3.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form6>().MSFlexGrid1; }},
      {"Form7 O  K",
       [](App& a, testing::DataFolder&) { testing::Select(a.screen<Form7>().List1, "810"); },
       [](App& a) -> TextBox& { return a.screen<Form7>().Text1; },
       [](App& a) { a.screen<Form7>().Command1.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form7>().MSFlexGrid1; }},
      {"Form20 O　K (name)",
       [](App& a, testing::DataFolder&) { testing::Select(a.screen<Form20>().List1, "300"); },
       [](App& a) -> TextBox& { return a.screen<Form20>().Text1; },
       [](App& a) { a.screen<Form20>().Command1.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form20>().MSFlexGrid1; }},
      {"Form20 O　K (opening balance)",
       [](App& a, testing::DataFolder&) { testing::Select(a.screen<Form20>().List2, "100"); },
       [](App& a) -> TextBox& { return a.screen<Form20>().Text2; },
       [](App& a) { a.screen<Form20>().Command2.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form20>().MSFlexGrid1; }},
      {"Form21 O K",
       [](App& a, testing::DataFolder&) { testing::Select(a.screen<Form21>().List2, "810"); },
       [](App& a) -> TextBox& { return a.screen<Form21>().Text1; },
       [](App& a) { a.screen<Form21>().Command1.Click(); },
       [](App& a) -> const Grid* { return &a.screen<Form21>().MSFlexGrid1; }},
      {"Form19 OK (rate)", [](App&, testing::DataFolder&) {},
       [](App& a) -> TextBox& { return a.screen<Form19>().Text1; },
       [](App& a) { a.screen<Form19>().Command6.Click(); }},
  };
  return handlers;
}

// Google Test calls this to print a parameter, so failure messages show the label rather than the
// bytes of the std::function members.
void PrintTo(const TypedTextHandler& handler, std::ostream* out) { *out << handler.what; }

// No grid gives an empty vector, so the before and after comparison passes trivially for file-only
// handlers.
std::vector<std::string> CellsOf(const Grid* grid) {
  return grid == nullptr ? std::vector<std::string>{} : testing::Cells(*grid);
}

// Members are built in declaration order: the data folder first, then a desktop rooted in it, then
// the app on that desktop.
class UnstorableText : public ::testing::TestWithParam<TypedTextHandler> {
 protected:
  testing::DataFolder data;
  testing::TestDesktop desktop{data.Root()};
  App app{desktop};
};

// Two characters the code page lacks, one of them twice, among others it has.
TEST_P(UnstorableText, IsRefusedBeforeAnythingIsWrittenAndStaysAsTyped) {
  const TypedTextHandler& handler = GetParam();
  handler.prepare(app, data);
  const std::string typed = "吉田𠮷😀商店😀";
  handler.box(app).setText(typed);
  // Snapshots are taken after preparation and typing, so only what the press itself does is
  // compared.
  const auto filesBefore = FilesUnder(data.Root());
  const auto cellsBefore = CellsOf(handler.grid(app));

  handler.press(app);

  // ASSERT rather than EXPECT, so the indexing of the first message below never runs on an empty
  // list.
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const std::string& message = desktop.Messages()[0].text;
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  // The unstorable characters are named in brackets, 𠮷 before 😀, and 吉, which the code page holds,
  // is not among them.
  EXPECT_THAT(message, HasSubstr("「𠮷」「😀」"));
  EXPECT_THAT(message, ::testing::Not(HasSubstr("吉")));
  // The box must still hold the typed text so the user can mend it.
  EXPECT_EQ(handler.box(app).Text(), typed);
  EXPECT_EQ(FilesUnder(data.Root()), filesBefore);
  EXPECT_EQ(CellsOf(handler.grid(app)), cellsBefore);
}

// Code page 932's own additions (NEC and IBM characters, the full-width
// tilde) are stored like any other text.
TEST_P(UnstorableText, CodePage932sOwnCharactersAreStored) {
  const TypedTextHandler& handler = GetParam();
  handler.prepare(app, data);
  handler.box(app).setText("髙橋①～㈱");
  const auto filesBefore = FilesUnder(data.Root());
  const auto cellsBefore = CellsOf(handler.grid(app));

  handler.press(app);

  EXPECT_TRUE(desktop.Messages().empty());
  // Either a file or the grid changed, showing the store went through; handlers without a grid
  // must therefore write a file.
  EXPECT_TRUE(FilesUnder(data.Root()) != filesBefore || CellsOf(handler.grid(app)) != cellsBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryHandlerThatStoresTypedText, UnstorableText,
                         ::testing::ValuesIn(Handlers()),
                         [](const ::testing::TestParamInfo<TypedTextHandler>& caseInfo) {
                           // The handler's screen and position: "form2_0", "Form24_2"...
                           const std::string what = caseInfo.param.what;
                           return what.substr(0, what.find(' ')) + "_" + std::to_string(caseInfo.index);
                         });

// "保　存" and the other buttons that store an account table refuse a cell
// the file cannot hold; a character that stands for unreadable bytes of a
// loaded file is not the user's text and does not stop the save.
struct TableStore {
  const char* what;
  std::function<Grid&(App&)> grid;
  std::function<void(App&)> press;
  // The file the store writes, which must not exist after a refusal.
  const char* file;
  int row, col;  // a name cell
};

// AppTest supplies the app, desktop and data folder used below.
class AccountTableStoreTest : public AppTest {};

TEST_F(AccountTableStoreTest, ACellTheFileCannotHoldIsRefusedBeforeAnythingChanges) {
  const std::vector<TableStore> stores = {
      {"Form6 保　存", [](App& a) -> Grid& { return a.screen<Form6>().MSFlexGrid1; },
       [](App& a) { a.screen<Form6>().Command5.Click(); }, "data03b.txt", 20, 1},
      {"Form6 次 頁", [](App& a) -> Grid& { return a.screen<Form6>().MSFlexGrid1; },
       [](App& a) { a.screen<Form6>().Command1.Click(); }, "data03b.txt", 20, 1},
      {"Form7 保 存", [](App& a) -> Grid& { return a.screen<Form7>().MSFlexGrid1; },
       [](App& a) { a.screen<Form7>().Command4.Click(); }, "data03p.txt", 12, 1},
      {"Form20 保　存", [](App& a) -> Grid& { return a.screen<Form20>().MSFlexGrid1; },
       [](App& a) { a.screen<Form20>().Command7.Click(); }, "data03b2.txt", 20, 1},
      {"Form21 保　存", [](App& a) -> Grid& { return a.screen<Form21>().MSFlexGrid1; },
       [](App& a) { a.screen<Form21>().Command5.Click(); }, "data03p2.txt", 12, 1},
  };
  for (const TableStore& store : stores) {
    SCOPED_TRACE(store.what);
    Grid& grid = store.grid(app);
    // Kept so the cell can be restored before the next store, which may share the same grid.
    const std::string before = grid.TextMatrix(store.row, store.col);
    // The desktop's messages accumulate over the loop, so each store counts only those added after
    // this point.
    const std::size_t seen = desktop.Messages().size();

    grid.setTextMatrix(store.row, store.col, "𠮷野");
    // Taken after the edit, so a refusal must leave the offending cell in the grid as well as the
    // rest.
    const auto cells = testing::Cells(grid);
    // "次 頁" then asks whether to go on unstored: "いいえ" stays.
    if (store.what == std::string("Form6 次 頁")) desktop.AnswerQuestion(false);
    store.press(app);
    // Exactly one new message: the refusal, and no question or second message.
    ASSERT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_EQ(desktop.Messages().back().title, "ソラミ会計");
    EXPECT_THAT(desktop.Messages().back().text, HasSubstr("「𠮷」"));
    EXPECT_FALSE(data.Exists(store.file));
    EXPECT_EQ(testing::Cells(grid), cells);

    // Second pass with the character that stands for unreadable bytes: no new message appears and
    // the file is written.
    grid.setTextMatrix(store.row, store.col, "野\xEF\xBF\xBD");
    store.press(app);
    EXPECT_EQ(desktop.Messages().size(), seen + 1);
    EXPECT_TRUE(data.Exists(store.file));
    std::filesystem::remove(data.Path(store.file));
    // Restores the cell so the next store on the same grid starts from its original content.
    grid.setTextMatrix(store.row, store.col, before);
  }
}

}  // namespace
}  // namespace ledgerdesk
