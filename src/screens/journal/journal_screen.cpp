/*
 * Steps that the journal screens share: a typed line is checked before the engine sees it, a
 * stored line is shown, and a registration's answer is shown while the held number notices are
 * released in a set order.
 */
#include "journal/journal_screen.h"

#include <utility>

#include "app/book_reading.h"
#include "app/shown_grid_file.h"
#include "books/unstorable_text.h"
#include "common/errors.h"

namespace ledgerdesk {

JournalScreen::JournalScreen(App& app, std::string name, Book book)
    : BookScreen(app, std::move(name), book) {}

void JournalScreen::StartEachLoadAtTheFirstEntry(Grid& grid) {
  // The lambda captures the grid by reference, so the grid must live as long as homeAtEachLoad_
  // does.
  homeAtEachLoad_ = app_.book(book_).journalLoads.Follow([&grid](int) { HomeCell(grid); });
}

AccountChart JournalScreen::Chart() const { return AccountChartOf(app_, book_); }

bool JournalScreen::AcceptTypedLine() {
  if (const std::int16_t failed = ValidateEntryFields(); failed != kAllFieldsValid) {
    ValidationLabel().setCaption(std::string(ValidationMessage(book_, failed)));
    return false;
  }
  ValidationLabel().setCaption("");
  return Told(RefusalOfUnstorableText(Boxes().description.Text()));
}

void JournalScreen::ShowStored(int row, const std::function<void()>& shown) {
  Journal().ShowStored(row);
  ClearEntryBoxes(Boxes());
  RecallBox().setText("");
  if (shown) shown();
}

void JournalScreen::ShowRegistration(const Answer<Registration>& done, HeldNumbers& numbers,
                                     const std::function<void()>& shown) {
  if (!done.IsDone()) {
    numbers.Release();
    Told(done);
    return;
  }
  // Stored releases the numbers before telling, so the labels update first; MovedOn tells first
  // and releases after, so the shown number moves on only once the notice is closed.
  switch (done->outcome) {
    case Registration::Outcome::Stored:
      numbers.Release();
      ShowStored(done->stored.row, shown);
      Told(done);
      return;
    case Registration::Outcome::MovedOn:
      Told(done);
      numbers.Release();
      return;
    case Registration::Outcome::RecallGivenUp:
      throw ProgrammingError("a recall given up shown as a registration");
  }
}

}  // namespace ledgerdesk
