#include "app/app.h"

#include "platform/drive_path.h"
#include "statements/book_statements.h"
#include "statements/pl_line_table.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

std::filesystem::path App::Path(std::string_view programPath) const {
  return MapDrivePath(desktop_.DriveRoot(), programPath);
}

BookState& App::book(Book book) {
  std::unique_ptr<BookState>& state = books_[book];
  if (!state) state = std::make_unique<BookState>(book);
  return *state;
}

StatementsState& App::statements(Book book) {
  std::unique_ptr<StatementsState>& state = statements_[book];
  if (!state) {
    state = std::make_unique<StatementsState>(book);
    // Line 21 as the annual profit and loss shows it is what the annual
    // balance sheet takes over, whichever screen exists.
    const StatementsState& made = *state;
    BookState& bookState = this->book(book);
    state->annualPL.SubscribeCells([&made, &bookState](int row, int col) {
      if (row < 0 || (row == kPreDeductionIncomeLine &&
                      col == StatementPartsOf(made.book).annualPL.amount)) {
        HandOverAnnualIncome(bookState, made.annualPL);
      }
    });
  }
  return *state;
}

void App::Created(Form& form) {
  creationOrder_.push_back(&form);
  for (const auto& observer : createdObservers_) observer(form);
}

}  // namespace ledgerdesk
