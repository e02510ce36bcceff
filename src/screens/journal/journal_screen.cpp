#include "journal/journal_screen.h"

#include <utility>

#include "app/book_reading.h"
#include "app/shown_grid_file.h"
#include "common/errors.h"

namespace ledgerdesk {

JournalScreen::JournalScreen(App& app, std::string name, Book book)
    : BookScreen(app, std::move(name), book) {}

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

void JournalScreen::ShowStored(const StoredLine& stored, const std::function<void()>& shown) {
  Journal().ShowStored(stored.row);
  ClearEntryBoxes(Boxes());
  RecallBox().setText("");
  if (shown) shown();
  if (stored.unconfirmed) app_.desktop().MsgBox(*stored.unconfirmed, std::string(kProductTitle));
}

void JournalScreen::ShowRegistration(const Registration& done, HeldNumbers& numbers,
                                     const std::function<void()>& shown) {
  switch (done.outcome) {
    case Registration::Outcome::Stored:
      numbers.Release();
      ShowStored(done.stored, shown);
      return;
    case Registration::Outcome::MovedOn:
      app_.desktop().MsgBox(TakenNumberMessage(done.taken, done.free),
                            std::string(kProductTitle));
      numbers.Release();
      return;
    case Registration::Outcome::RefusedForPendingCorrection:
      throw ProgrammingError("a refused registration shown as done");
  }
}

}  // namespace ledgerdesk
