#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "books/book.h"
#include "books/book_tables.h"
#include "books/entry_numbers.h"
#include "books/grid_file_loads.h"
#include "books/journal_layout.h"
#include "books/month_incomes.h"
#include "platform/cell_table.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// One book as the program holds it while it runs, apart from any screen:
// its journal's cells, its account tables, which of its files loaded whole,
// its entry numbers, the user's name, the rate as typed and the incomes
// handed from one statement to another. The App holds one per book; the
// screens show it and change it through it, and the statements and ledgers
// are computed from it.
class BookState {
 public:
  // A book as it starts: an empty journal of `journalRows` rows (the
  // header and the entries), the account tables at their defaults, no file
  // loaded yet.
  explicit BookState(Book which, int journalRows = kJournalRows);
  BookState(const BookState&) = delete;
  BookState& operator=(const BookState&) = delete;

  const Book book;
  // The journal: row 0 the header, row r the entry numbered r.
  CellTable journal;
  // The opening balance sheet and the profit-and-loss accounts.
  BookTables tables;
  // What each of the book's grid files lost at its last load, if anything.
  GridFileLoads loads;
  // The journal's entry numbers: the next new one, the one shown, the one
  // recalled.
  ObservedValue<EntryNumbers> numbers;
  // Whether a correction waits for its entry, as the taxed journal screen
  // marks it (journal_engine.h keeps it with `numbers`).
  ObservedValue<CorrectionMark> correctionMark{CorrectionMark::None};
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
  // Whether the opening balance sheet's red warning shows: its two sides
  // did not agree at its last "保　存" (kUnbalancedWarning). A registered
  // opening balance takes it away (books/opening_balance_operations.h).
  ObservedValue<bool> openingUnbalanced;

  // Pastes the stored journal file over the journal's cells (GridFileLoads).
  // Only a load that succeeded, and took the file whole, lets the journal
  // be written again: until the next one, cells that may not hold the
  // stored lines are never saved over them. The number file is stored
  // before the journal, so a power cut while entry 5999 was registered
  // leaves the full book's number (6000) over an empty last row: the next
  // new number is then the one after the last entry, where the next
  // registration writes.
  void LoadJournal(const std::filesystem::path& file);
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
