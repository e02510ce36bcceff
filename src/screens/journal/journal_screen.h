#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/screen.h"
#include "books/account_chart.h"
#include "books/book.h"
#include "books/entry_numbers.h"
#include "journal/journal_book.h"
#include "journal/journal_entry.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// What both journal screens do alike: the one way a typed line is
// registered, from the check of its fields to the emptied boxes, over the
// book's journal and entry numbers (BookState). How each recalls and
// corrects an entry is its own.
class JournalScreen : public Screen {
 public:
  // The book's journal as this screen changes it.
  virtual JournalBook& Journal() = 0;

  // The check before a registration: 0, or the first of date, debit code,
  // credit code and amount (1-4) that is not a 32-bit number.
  std::int16_t ValidateEntryFields() { return ledgerdesk::ValidateEntryFields(Boxes()); }

 protected:
  JournalScreen(App& app, std::string name, Book book);

  // The screen's five entry boxes, the box of the number to recall and the
  // red label of a field that fails, as each screen names them.
  virtual EntryBoxes Boxes() = 0;
  virtual TextBox& RecallBox() = 0;
  virtual Label& ValidationLabel() = 0;

  ObservedValue<EntryNumbers>& Numbers() { return app_.book(book_).numbers; }
  AccountChart Chart() const;

  // The grid that shows the journal has its current cell at the first entry
  // after every load of the journal, as after a load into the grid itself,
  // wherever the load was asked for (a menu, the statements).
  void StartEachLoadAtTheFirstEntry(Grid& grid);

  // The first steps of every registration: the fields checked, the first
  // that fails named in the red label and nothing else done; the red label
  // emptied; the description refused where the file cannot hold some of its
  // characters. Answers whether the registration goes on.
  bool AcceptTypedLine();

  // A new entry never replaces a stored one: when the row of the number
  // already holds an entry, the user is told, the number moves on to the
  // one after the last entry (JournalBook::FreeNumberIfTaken) and this
  // answers true; nothing is written. Only a new entry moves on: a recalled
  // one is corrected in its own row.
  bool MovedOnFromTakenNumber(int row);

  // Stores the line's cells in its row, and the number file with `next`
  // where given (JournalBook::Store); then empties the entry boxes and the
  // recall box and shows `next`, or without one the next new number again,
  // with no recall pending. `shown` runs then, before a store that the disk
  // did not confirm is told. A failure throws as Store does, having changed
  // nothing.
  void StoreEntry(int row, const std::vector<std::string>& cells,
                  const std::optional<std::string>& next,
                  const std::function<void()>& shown = {});

  const Book book_;

 private:
  Subscription homeAtEachLoad_;
};

}  // namespace ledgerdesk
