#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "journal/journal_book.h"
#include "journal/journal_entry.h"
#include "journal/journal_screen.h"
#include "controls/controls.h"
#include "controls/grid.h"

namespace ledgerdesk {

// The plain book's journal screen: registers a journal line at the row of its
// entry number, recalls an earlier line and stores its correction through the
// same "ＯＫ".
class form2 : public JournalScreen {
 public:
  explicit form2(App& app);

  Label Label1{"Label1"};
  CommandButton Command3{"Command3"};
  CommandButton Command7{"Command7"};
  Label Label2{"Label2"};
  TextBox Text1{"Text1"};
  Label Label3{"Label3"};
  TextBox Text2{"Text2"};
  Label Label4{"Label4"};
  TextBox Text3{"Text3"};
  Label Label5{"Label5"};
  TextBox Text4{"Text4"};
  Label Label6{"Label6"};
  TextBox Text5{"Text5"};
  Label Label7{"Label7"};
  // The entry number that the next "ＯＫ" writes to (EntryNumbers::shown).
  Label Label12{"Label12"};
  Label Label8{"Label8"};
  CommandButton Command1{"Command1"};
  CommandButton Command5{"Command5"};
  Label Label9{"Label9"};
  TextBox Text7{"Text7"};
  CommandButton Command2{"Command2"};
  CommandButton Command6{"Command6"};
  // The validation message, in red.
  Label Label10{"Label10"};
  // Hidden: the next new entry number (EntryNumbers::next), once the book is
  // opened. Differs from Label12 while a recalled line waits for its
  // correction.
  Label Label13{"Label13"};
  // The book's journal (BookState::journal).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.book(Book::Plain).journal};
  CommandButton Command8{"Command8"};

  void Form_Load();
  JournalBook& Journal() override { return journal_; }
  void Command1_Click();  // "ＯＫ": register a new line or store the recalled one
  void Command2_Click();  // "修正仕訳呼出": recall a line into the inputs
  void Command3_Click();  // "ヘルプ"
  void Command5_Click();  // "画面元帳"
  void Command6_Click();  // "メニュー"
  void Command7_Click();  // "有料サポート窓口" (upper)
  void Command8_Click();  // "有料サポート窓口" (lower)

 protected:
  EntryBoxes Boxes() override { return {Text1, Text2, Text3, Text4, Text5}; }
  TextBox& RecallBox() override { return Text7; }
  Label& ValidationLabel() override { return Label10; }

 private:
  JournalBook journal_{app_, MSFlexGrid1, Book::Plain};
  // Label12 and Label13 follow the book's entry numbers.
  Subscription numbersShown_;
};

}  // namespace ledgerdesk
