#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "books/book.h"
#include "books/book_data.h"
#include "books/journal_layout.h"
#include "books/month_incomes.h"
#include "common/answer.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// What the program holds of a book beside its data (BookData): what its
// boxes hold as typed before it is stored, what one statement hands
// another, and how often its journal was loaded. None of it is in the
// book's files, and no edit of the book's data (BookEdit) takes it along.
struct BookViewState {
  // The user's name as the set-up screen's box holds it (one line: the box
  // takes a TAB as a blank).
  ObservedValue<std::string> userName;
  // The consumption-tax rate as typed into the menu's rate box, where the
  // book keeps tax: what its "OK" stores. The statements read the stored
  // rate, never this.
  ObservedValue<std::string> rate;
  // Each month's income as the monthly profit and loss handed it to the
  // monthly balance sheet, and the hint it left there naming the month to
  // press.
  ObservedValue<MonthIncomes> monthIncomes;
  ObservedValue<std::string> monthHint;
  // Line 21 of the annual profit and loss (the income before the special
  // deduction) as that statement shows it: the income the annual balance
  // sheet takes over, "" until the profit and loss shows one.
  ObservedValue<std::string> annualIncome;
  // How many loads of the journal have succeeded: a screen that shows the
  // journal starts it again at its first entry after each.
  ObservedValue<int> journalLoads;
};

// One book as the program holds it while it runs, apart from any screen:
// its data (BookData: the journal's cells, its account tables, which of its
// files loaded whole, its entry numbers) and what the screens hold of it
// beside (BookViewState: the user's name and the rate as typed, the incomes
// handed from one statement to another). Each piece is reached by its name
// (state.journal, state.userName). The App holds one per book; the screens
// show it and change it through operations on it, and the statements and
// ledgers are computed from it.
class BookState : public BookData, public BookViewState {
 public:
  // A book as it starts: an empty journal of `journalRows` rows (the
  // header and the entries), the account tables at their defaults, no file
  // loaded yet.
  explicit BookState(Book which, int journalRows = kJournalRows);
  BookState(const BookState&) = delete;
  BookState& operator=(const BookState&) = delete;

  // Pastes the stored journal file over the journal's cells (GridFileLoads).
  // Only a load that succeeded, and took the file whole, lets the journal
  // be written again: until the next one, cells that may not hold the
  // stored lines are never saved over them. The number file is stored
  // before the journal, so a power cut while entry 5999 was registered
  // leaves the full book's number (6000) over an empty last row: the next
  // new number is then the one after the last entry, where the next
  // registration writes. A file that cannot be read fails, naming it, and
  // leaves the journal unsavable until a later load succeeds.
  Answer<> LoadJournal(const std::filesystem::path& file);
  // Throws FileError naming the file unless the journal was loaded whole.
  void RefuseSavingJournal(const std::filesystem::path& file) const;

  // Pastes the profit-and-loss account file over the list and over what it
  // goes back to unstored (GridFileLoads); throws as ReadText does, changing
  // nothing.
  void LoadPLAccounts(const std::filesystem::path& file);
  // The same of the file's text already read (ReadText).
  void PastePLAccounts(const std::filesystem::path& file, std::string_view text);

 private:
  bool journalLoaded_ = false;
};

}  // namespace ledgerdesk
