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
#include "books/journal_engine.h"
#include "journal/journal_book.h"
#include "journal/journal_entry.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// What both journal screens do alike: the check of a typed line's fields
// before it goes to the book's journal engine, and the showing of what the
// engine did with it. The engine decides; the screens read their boxes and
// show its answers.
class JournalScreen : public BookScreen {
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
  // characters (RefusalOfUnstorableText). Answers whether the registration
  // goes on.
  bool AcceptTypedLine();

  // The engine of the screen's book (JournalBook::Engine).
  JournalEngine Engine() { return Journal().Engine(); }

  // Shows the line of a row just stored: the grid with the line in sight
  // and its current cell at home, the entry boxes and the recall box
  // emptied (the numbers already show what the engine moved them to); then
  // `shown` runs. A store the disk did not confirm is the caller's to tell,
  // after.
  void ShowStored(int row, const std::function<void()>& shown = {});

  // The number labels hold back what a registration does to the entry
  // numbers until ShowRegistration lets them show it.
  using HeldNumbers = ObservedValue<EntryNumbers>::Held;
  [[nodiscard]] HeldNumbers HoldNumbers() { return Numbers().HoldNotices(); }

  // Shows what a registration answered: a stored line as ShowStored does,
  // the numbers shown first, then a store the disk did not confirm told;
  // for a number that already held an entry, the notice of the number it
  // moved on to, the number shown moving on once the notice is closed; for
  // a registration refused or failed, its words. A recall given up for a
  // pending correction is the caller's to tell.
  void ShowRegistration(const Answer<Registration>& done, HeldNumbers& numbers,
                        const std::function<void()>& shown = {});

 private:
  Subscription homeAtEachLoad_;
};

}  // namespace ledgerdesk
