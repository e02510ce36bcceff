#pragma once

#include <functional>
#include <string_view>

#include "app/screen.h"
#include "books/account_table_files.h"
#include "books/book_state.h"
#include "common/answer.h"
#include "controls/grid.h"
#include "controls/print_layout.h"

namespace ledgerdesk {

// What the four account screens do alike, each on its own grid: they show
// their book's account tables and ask the book's state to change them
// (books/opening_balance_operations.h, books/pl_account_operations.h,
// books/account_table_files.h), showing what each operation answers.
class AccountScreen : public BookScreen {
 public:
  using BookScreen::BookScreen;

 protected:
  // The book whose tables the screen shows.
  BookState& State();

  // Runs a store or load of the grid's table, shows its answer and answers
  // whether it was done. The grid redraws once, when it ends, and is left
  // with its current cell at home when it was done with nothing to tell, as
  // a store or load always leaves it.
  bool StoreOrLoad(Grid& grid, const std::function<Answer<>()>& operation);

  // Stores the grid's table to its file (StoreAccountTable).
  bool StoreTable(Grid& grid, AccountTableFile table, std::string_view file);

  // Pastes the table's file over it (ReloadAccountTable).
  void ReloadTable(Grid& grid, AccountTableFile table, std::string_view file,
                   MissingTableFile missing = MissingTableFile::KeepTable);

  // Prints the grid by the layout; a failing printer is reported.
  void PrintTable(const Grid& grid, const PrintLayout& layout);
};

}  // namespace ledgerdesk
