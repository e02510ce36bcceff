#pragma once

#include <string>

#include "app/app.h"
#include "books/book_parts.h"
#include "books/journal_engine.h"
#include "books/journal_line.h"
#include "journal/journal_entry.h"
#include "controls/grid.h"

namespace ledgerdesk {

// One book's journal as its journal screen shows it: the book's journal
// engine (books/journal_engine.h) over the book's state and this machine's
// files, and the grid that shows the journal's cells, put where each action
// leaves it. The engine writes the cells; this only shows them.
class JournalBook {
 public:
  JournalBook(App& app, Grid& grid, Book book);

  // The engine of the book's journal, on the files as the App names them
  // now.
  JournalEngine Engine() const;

  // Pastes the stored journal over the journal's cells
  // (BookState::LoadJournal), the grid redrawn once and its current cell at
  // home.
  Answer<> Load();

  // Stores the whole journal (refused unless it was loaded whole); once
  // stored, the grid's current cell goes home.
  Answer<> Save();

  // A line just stored: the store took the current cell home, and the user
  // still sees the line.
  void ShowStored(int row);
  // A line just recalled: its row in sight, the current cell where it was.
  void ShowRecalled(int row);

 private:
  App& app_;
  Grid& grid_;
  const Book book_;
};

// Puts a recalled line into the boxes.
void FillEntryBoxes(const EntryBoxes& boxes, const RecalledLine& line);

}  // namespace ledgerdesk
