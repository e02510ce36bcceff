#include "journal/journal_screen.h"

#include <utility>

#include "app/book_reading.h"
#include "app/shown_grid_file.h"

namespace ledgerdesk {

JournalScreen::JournalScreen(App& app, std::string name, Book book)
    : Screen(app, std::move(name), book), book_(book) {}

void JournalScreen::StartEachLoadAtTheFirstEntry(Grid& grid) {
  homeAtEachLoad_ = app_.book(book_).journalLoads.Follow([&grid](int) { HomeCell(grid); });
}

AccountChart JournalScreen::Chart() const { return AccountChartOf(app_, book_); }

bool JournalScreen::AcceptTypedLine() {
  if (const std::int16_t failed = ValidateEntryFields(); failed != kAllFieldsValid) {
    ValidationLabel().setCaption(std::string(ValidationMessage(book_, failed)));
    return false;
  }
  ValidationLabel().setCaption("");
  return !RefuseUnstorableText(Boxes().description.Text());
}

bool JournalScreen::MovedOnFromTakenNumber(int row) {
  const std::optional<int> free = Journal().FreeNumberIfTaken(row);
  if (!free) return false;
  app_.desktop().MsgBox(TakenNumberMessage(row, *free), std::string(kProductTitle));
  Numbers().Set({NumberText(*free), NumberText(*free), std::nullopt});
  return true;
}

void JournalScreen::StoreEntry(int row, const std::vector<std::string>& cells,
                               const std::optional<std::string>& next,
                               const std::function<void()>& shown) {
  const std::optional<std::string> unconfirmed = Journal().Store(row, cells, next);
  ClearEntryBoxes(Boxes());
  RecallBox().setText("");
  const std::optional<std::string> nextNumber = next ? next : Numbers().Get().next;
  Numbers().Set({nextNumber, nextNumber.value_or(std::string()), std::nullopt});
  if (shown) shown();
  if (unconfirmed) app_.desktop().MsgBox(*unconfirmed, std::string(kProductTitle));
}

}  // namespace ledgerdesk
