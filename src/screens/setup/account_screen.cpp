/*
 * Gives the account screens one way to run store, load and print operations on a grid and report
 * their answers through Told.
 */
#include "setup/account_screen.h"

#include "app/shown_grid_file.h"

namespace ledgerdesk {

BookState& AccountScreen::State() { return app_.book(book_); }

bool AccountScreen::StoreOrLoad(Grid& grid, const std::function<Answer<>()>& operation) {
  // Only a starting value; the operation's answer replaces it.
  Answer<> answer = Answer<>::Done();
  {
    // Redraw stays off only inside this block, so the grid repaints once before Told shows any
    // message.
    const RedrawOff quiet(grid);
    answer = operation();
    if (answer.Kind() == AnswerKind::Done) HomeCell(grid);
  }
  return Told(answer);
}

bool AccountScreen::StoreTable(Grid& grid, AccountTableFile table, std::string_view file) {
  return StoreOrLoad(grid, [&] { return StoreAccountTable(State(), table, app_.Path(file)); });
}

void AccountScreen::ReloadTable(Grid& grid, AccountTableFile table, std::string_view file,
                                MissingTableFile missing) {
  StoreOrLoad(grid, [&] { return ReloadAccountTable(State(), table, app_.Path(file), missing); });
}

void AccountScreen::PrintTable(const Grid& grid, const PrintLayout& layout) {
  Told(PrintGrid(app_.printer(), app_.desktop(), grid, layout));
}

}  // namespace ledgerdesk
