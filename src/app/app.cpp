/*
 * Holds app-wide services: program paths mapped under the desktop's drive root, one lazily made
 * table set per book, and the record of created forms.
 */
#include "app/app.h"

#include "platform/drive_path.h"

namespace ledgerdesk {

std::filesystem::path App::Path(std::string_view programPath) const {
  return MapDrivePath(desktop_.DriveRoot(), programPath);
}

BookTables& App::tables(Book book) {
  std::unique_ptr<BookTables>& tables = tables_[book];
  if (!tables) tables = std::make_unique<BookTables>(book);
  return *tables;
}

void App::Created(Form& form) {
  creationOrder_.push_back(&form);
  for (const auto& observer : createdObservers_) observer(form);
}

}  // namespace ledgerdesk
