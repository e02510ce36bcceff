/*
 * Makes each book's state and statements state on first request, maps program paths under the
 * desktop's drive root, and records then announces each new screen.
 */
#include "app/app.h"

#include "platform/drive_path.h"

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
  if (!state) state = std::make_unique<StatementsState>(book);
  return *state;
}

void App::Created(Form& form) {
  // The form is recorded before the observers run, so Screens() already lists it.
  creationOrder_.push_back(&form);
  for (const auto& observer : createdObservers_) observer(form);
}

}  // namespace ledgerdesk
