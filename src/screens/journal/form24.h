#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/book_parts.h"
#include "books/journal_layout.h"
#include "journal/journal_book.h"
#include "journal/journal_entry.h"
#include "journal/journal_screen.h"
#include "controls/controls.h"
#include "controls/grid.h"

namespace ledgerdesk {

// The taxed book's journal screen: registers a journal line with each side's
// tax class, recalls an earlier line and stores its correction with "修正OK".
class Form24 : public JournalScreen {
 public:
  explicit Form24(App& app);

  Label Label1{"Label1"};
  Label Label2{"Label2"};
  TextBox Text1{"Text1"};
  Label Label3{"Label3"};
  TextBox Text2{"Text2"};
  Label Label5{"Label5"};
  ListBox List1{"List1"};  // the debit side's class
  Label Label7{"Label7"};
  TextBox Text5{"Text5"};
  Label Label8{"Label8"};
  ListBox List2{"List2"};  // the credit side's class
  Label Label9{"Label9"};
  TextBox Text3{"Text3"};
  Label Label10{"Label10"};
  TextBox Text6{"Text6"};
  Label Label11{"Label11"};
  // The entry number that the next "OK" (or, after a recall, "修正OK") writes.
  Label Label15{"Label15"};
  Label Label12{"Label12"};
  CommandButton Command2{"Command2"};
  // "修正仕訳" while a recalled line waits for "修正OK" (the book's
  // correctionMark).
  Label Label14{"Label14"};
  // The validation message, in red.
  Label Label4{"Label4"};
  Label Label13{"Label13"};
  TextBox Text8{"Text8"};
  CommandButton Command4{"Command4"};
  CommandButton Command6{"Command6"};
  TextBox Text4{"Text4"};
  CommandButton Command1{"Command1"};
  CommandButton Command3{"Command3"};
  CommandButton Command5{"Command5"};
  // The book's journal (BookState::journal).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.book(Book::Taxed).journal};

  void Form_Load();
  JournalBook& Journal() override { return journal_; }
  void Command2_Click();  // "OK": register a new line
  void Command4_Click();  // "修正仕訳呼出": recall a line into the inputs
  void Command6_Click();  // "修正OK": store the recalled line
  void Command1_Click();  // "画面元帳"
  void Command3_Click();  // "メニュー"
  void Command5_Click();  // "ヘルプ"

  // The marker's texts: no correction pending, and a recalled line pending.
  static constexpr std::string_view kNoCorrection = "***";
  static constexpr std::string_view kCorrectionPending = "修正仕訳";

 protected:
  EntryBoxes Boxes() override { return {Text1, Text2, Text5, Text3, Text6}; }
  TextBox& RecallBox() override { return Text8; }
  Label& ValidationLabel() override { return Label4; }

 private:
  // The correction marker's notices held back, as HoldNumbers holds the
  // numbers'.
  using HeldMark = ObservedValue<CorrectionMark>::Held;

  // "OK" while a recalled line waits for "修正OK", which the engine answered
  // by giving the recall up: its notice, the inputs emptied, the recall
  // shown given up (no number shown, the marker blank), then the
  // registration's error box. Until a line is recalled and stored again,
  // "OK" has no number to register under.
  void TellRecallGivenUp(const Answer<Registration>& done, HeldNumbers& numbers,
                         HeldMark& mark);
  // The caret to the start of the date box, ready for the next line.
  void FocusDateBox();

  JournalBook journal_{app_, MSFlexGrid1, Book::Taxed};
  // Label15 follows the book's entry numbers. While it shows a recalled
  // number (or, after a refused registration, nothing), "修正OK" shows the
  // next new number again, so the next registration never writes over an
  // entry.
  Subscription numbersShown_;
  // Label14 follows the book's correction marker (BookState::correctionMark).
  Subscription correctionShown_;
};

}  // namespace ledgerdesk
