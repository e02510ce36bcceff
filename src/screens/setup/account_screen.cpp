#include "setup/account_screen.h"

#include "app/shown_grid_file.h"

namespace ledgerdesk {

BookState& AccountScreen::State() { return app_.book(book_); }

bool AccountScreen::StoreOrLoad(Grid& grid, const std::function<BookAnswer()>& operation) {
  BookAnswer answer = BookAnswer::Refused("");
  ReportingSystemErrors([&] {
    const RedrawOff quiet(grid);
    answer = operation();
    if (answer.DoneQuietly()) HomeCell(grid);
  });
  return Answered(answer);
}

bool AccountScreen::StoreTable(Grid& grid, AccountTableFile table, std::string_view file) {
  return StoreOrLoad(grid, [&] { return StoreAccountTable(State(), table, app_.Path(file)); });
}

void AccountScreen::ReloadTable(Grid& grid, AccountTableFile table, std::string_view file,
                                MissingTableFile missing) {
  StoreOrLoad(grid, [&] { return ReloadAccountTable(State(), table, app_.Path(file), missing); });
}

void AccountScreen::PrintTable(const Grid& grid, const PrintLayout& layout) {
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
