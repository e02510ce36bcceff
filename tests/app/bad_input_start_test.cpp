// The loads of both books tried once over a data folder that is gone, a file
// that cannot be read and bytes that are not code page 932: the edition
// screen opening a book, and the menu buttons that load the journal.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "journal/journal_test_support.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "statements/account_files.h"
#include "support/bad_input.h"

namespace ledgerdesk {
namespace {
namespace bad_input_start_test {

using testing::BadInput;

// A book's files as the program left them, and the edition screen shown.
struct StartWorld {
  StartWorld(App& theApp, testing::DataFolder& theData, testing::RecordingDesktop&, Book theBook)
      : app(theApp), data(theData), book(theBook) {
    data.Write(testing::PLAccountFileName(book), testing::FileText(testing::PLAccountLines(book)));
    data.Write(testing::OpeningBalanceFileName(book),
               testing::FileText(testing::OpeningBalanceLines(book)));
    data.Write(File(&BookFiles::userName), "山田\r\n");
    data.Write(File(&BookFiles::voucherNo), "3\r\n");
    data.Write("data03zei.txt", "8\r\n");
    testing::JournalRows rows;
    rows[1] = {"1", "110", "100"};
    data.Write(File(&BookFiles::journal), testing::JournalText(PartsOf(book).journal, rows));
    app.screen<Form17>().Show();
  }

  std::string File(std::string_view BookFiles::*file) const { return testing::FileOf(book, file); }
  std::filesystem::path Path(std::string_view BookFiles::*file) const {
    return data.Path(File(file));
  }

  void OpenBook() {
    if (book == Book::Plain) {
      app.screen<Form17>().Command1.Click();
    } else {
      app.screen<Form17>().Command2.Click();
    }
  }
  Form& Menu() { return ScreensOf(book).menu(app); }
  void JournalButton() {
    if (book == Book::Plain) {
      app.screen<Form13>().Command2.Click();
    } else {
      app.screen<Form19>().Command3.Click();
    }
  }
  void StatementsButton() {
    if (book == Book::Plain) {
      app.screen<Form13>().Command3.Click();
    } else {
      app.screen<Form19>().Command4.Click();
    }
  }

  App& app;
  testing::DataFolder& data;
  Book book;
};

using Input = BadInput<StartWorld>;

// The screens a menu button shows.
std::set<std::string> Navigation() {
  return {"Form13.(shown)", "Form19.(shown)", "form2.(shown)",
          "Form24.(shown)", "Form9.(shown)",  "Form26.(shown)"};
}

// A menu button that loads the journal, over a book opened and then spoilt:
// the next screen is shown if the load succeeds; a journal that cannot be
// read is reported and the menu stays, nothing else changes.
Input JournalLoad(std::string name, std::function<void(StartWorld&)> spoil,
                  void (StartWorld::*button)(), std::vector<testing::Box> boxes) {
  const bool loads = boxes.empty();
  return {.name = std::move(name),
          .arrange =
              [spoil](StartWorld& w) {
                w.OpenBook();
                spoil(w);
              },
          .press = [button](StartWorld& w) { (w.*button)(); },
          .boxes = std::move(boxes),
          .changes = loads ? Navigation() : std::set<std::string>{},
          .check = [loads](StartWorld& w) { EXPECT_NE(w.Menu().Visible(), loads); }};
}

std::vector<Input> Inputs(Book book) {
  const auto open = [](StartWorld& w) { w.OpenBook(); };
  const auto unreadableJournal = [](StartWorld& w) {
    testing::PutFolderInPlaceOf(w.Path(&BookFiles::journal));
  };
  const testing::Box journalRefused =
      testing::ReadRefused(testing::FileOf(book, &BookFiles::journal));
  return {
      // Missing files leave the screens' defaults and write nothing.
      {.name = "OpeningOverAMissingDataFolder",
       .arrange = [](StartWorld& w) { w.data.RemoveFolder(); },
       .press = open,
       .refused = false,
       .check =
           [](StartWorld& w) {
             EXPECT_TRUE(w.Menu().Visible());
             EXPECT_FALSE(w.app.screen<Form17>().Visible());
             EXPECT_EQ(ScreensOf(w.book).userName(w.app).Text(), "");
           }},
      // A file that cannot be read keeps the book closed: a save could
      // otherwise write the defaults over the stored tables.
      {.name = "OpeningOverAnUnreadableAccountFile",
       .arrange =
           [](StartWorld& w) { testing::PutFolderInPlaceOf(w.Path(&BookFiles::openingBalances)); },
       .press = open,
       .boxes = {testing::ReadRefused(testing::FileOf(book, &BookFiles::openingBalances))},
       .refused = false,
       .check =
           [](StartWorld& w) {
             EXPECT_FALSE(w.Menu().Visible());
             EXPECT_TRUE(w.app.screen<Form17>().Visible());
           }},
      {.name = "OpeningOverANameNotInTheCodePage",
       .arrange = [](StartWorld& w) { w.data.WriteBytes(w.File(&BookFiles::userName), "\x8E\x52\x81\r\n"); },
       .press = open,
       .refused = false,
       .check =
           [](StartWorld& w) {
             EXPECT_EQ(ScreensOf(w.book).userName(w.app).Text(), "山\xEF\xBF\xBD");
           }},
      JournalLoad("JournalOverAMissingDataFolder", [](StartWorld& w) { w.data.RemoveFolder(); },
                  &StartWorld::JournalButton, {}),
      JournalLoad("JournalOverAnUnreadableJournalFile", unreadableJournal,
                  &StartWorld::JournalButton, {journalRefused}),
      JournalLoad("StatementsOverAnUnreadableJournalFile", unreadableJournal,
                  &StartWorld::StatementsButton, {journalRefused}),
      {.name = "JournalNotInTheCodePage",
       .arrange =
           [](StartWorld& w) {
             w.OpenBook();
             w.data.WriteBytes(w.File(&BookFiles::journal), "1\t110\t\xFF\xFE\r\n");
           },
       .press = [](StartWorld& w) { w.JournalButton(); },
       .refused = false,
       .check =
           [](StartWorld& w) {
             const CellTable& journal = w.app.book(w.book).journal;
             EXPECT_EQ(journal.TextMatrix(1, 1), "110");
             EXPECT_EQ(journal.TextMatrix(1, 2), "\xEF\xBF\xBD\xEF\xBF\xBD");
           }},
  };
}

class StartBadInput : public testing::BadInputTest<StartWorld> {};

TEST_P(StartBadInput, LoadsOrRefusesAsTheScreenPromises) { TryIt(); }

INSTANTIATE_TEST_SUITE_P(EveryLoad, StartBadInput, ::testing::ValuesIn(testing::InBooks(&Inputs)),
                         testing::RunName<StartWorld>);

}  // namespace bad_input_start_test
}  // namespace
}  // namespace ledgerdesk
