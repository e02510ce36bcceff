#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/account_chart.h"
#include "books/book_state.h"
#include "books/journal_layout.h"
#include "books/journal_line.h"
#include "common/answer.h"

namespace ledgerdesk {

// The two files a book's journal is written to, as this machine names them.
struct JournalFiles {
  std::filesystem::path journal;    // the stored journal
  std::filesystem::path voucherNo;  // the next entry number
};

// A line written over its row and stored. A store whose files are in place
// but which the system could not confirm on the disk is done, and told: the
// answer's words, to show once the entry is shown as stored.
struct StoredLine {
  int row = 0;
};

// What a registration did.
struct Registration {
  enum class Outcome {
    // The line is stored (a new entry, or in the plain book the pending
    // correction) and the entry numbers moved on.
    Stored,
    // The number's row already holds an entry: nothing was written, the
    // next number is now the one after the last entry; told as the
    // taken-number notice.
    MovedOn,
    // A correction is pending in a book that corrects with its own call:
    // nothing is stored, and the recall is given up: no number shown, the
    // correction marker blank until the next recall; told as the notice to
    // press "修正ＯＫ" instead.
    RecallGivenUp,
  };
  Outcome outcome = Outcome::Stored;
  StoredLine stored{};
  int taken = 0;  // MovedOn: the number that holds an entry
  int free = 0;   // MovedOn: the number shown instead
};

// What the journal screen says when the number it would register under
// already holds an entry and it moves on to the free one (MovedOn).
std::string TakenNumberMessage(int row, int free);

// The writes of one book's journal, as operations on its state (BookState:
// the journal's cells, its entry numbers, the correction marker) and its two
// files. Each answers what it did (common/answer.h): done; refused, changing
// nothing, for a line or number that cannot be used, in the words of the
// book's journal screen; failed, changing nothing, for a file that cannot be
// read or written, naming it. A store changes a draft of the book's data and
// puts it in place once its files are stored (BookEdit). Cheap to make; a
// screen makes one per action.
class JournalEngine {
 public:
  JournalEngine(BookState& state, JournalFiles files);

  // Pastes the stored journal over the cells (BookState::LoadJournal).
  Answer<> Load();

  // Stores the whole journal; refused, naming the file, unless the journal
  // was loaded whole.
  Answer<> Save();

  // Done while the journal was loaded whole; refused, naming the file,
  // otherwise. Every write asks first, so that a journal that cannot take a
  // line says only that.
  Answer<> Writable() const;

  // Registers a typed line (the classes count in the taxed book). A new
  // entry goes to the number shown (NewEntryRow) and the numbers advance
  // past it; where that row already holds an entry (a number file lost or
  // put back) nothing is written and the numbers move on to the one after
  // the last entry (MovedOn). While a recall is pending, the plain book
  // rewrites the recalled entry in place, whatever the number file says,
  // and shows the next new number again (written back as digits); the
  // taxed book stores nothing and gives the recall up (RecallGivenUp).
  // Refused first, naming them, for characters of the description that the
  // journal file cannot hold (RefusalOfUnstorableText), as the journal
  // screens refuse them; then unless the journal was loaded whole; a line
  // or number that cannot be used in the words of the book's journal
  // screen (BookParts::lineRefused).
  Answer<Registration> Register(const LineAsTyped& typed, const LineClasses& classes = {});

  // Stores the typed line over the recalled entry, in its own row, and
  // shows the next new number again; the number file is left alone.
  // Refused as Register is for the description, then unless a recall is
  // pending.
  Answer<StoredLine> Correct(const LineAsTyped& typed, const LineClasses& classes);

  // Reads back the entry of the number (codes from the code cells, classes
  // from the class cells) and marks its correction pending, its number
  // shown. Refused for a number that is not 1 .. 5999 or whose row holds no
  // entry.
  Answer<RecalledLine> Recall(std::string_view numberText);

  // Gives up a pending recall on leaving the screen: the next new number
  // is shown again. Answers whether one was pending.
  bool GiveUpRecall();

  // After a correction: the number file is only a copy of the next number,
  // so one gone missing, blank or holding no entry number (StoredVoucherNo)
  // is told, done, rather than taken for entry 1; one that cannot be read
  // fails, naming it.
  Answer<> CheckNumberFile() const;

  // The row a new entry under the shown number goes to: the number's row
  // (EntryRow), but for the full book's number (6000) over an empty last
  // row. The number file is stored before the journal, so a power cut
  // between the two while entry 5999 was registered leaves just that; the
  // entry then goes to the row after the last entry, and the book is full
  // only once 5999 holds one.
  int NewEntryRow(std::string_view numberText) const;

 private:
  // How a recall is given up: by leaving the screen, which shows the next
  // new number again; or by a registration refused for it
  // (RecallGivenUp), which shows no number and leaves the
  // correction marker blank until the next recall.
  enum class GivenUp { ByLeaving, ByRefusedRegistration };
  bool GiveUp(GivenUp how);

  AccountChart Chart() const;
  // A marker left pending by a recall goes back to none; a refused one
  // stays until the next recall.
  static void EndPendingMark(BookData& book);
  // Stores the line's cells in the row (StoreRow), then shows `next`, or
  // without one the next new number again, with no recall pending. Throws
  // what StoreRow throws.
  Answer<StoredLine> StoreLine(int row, const JournalLine& line, const LineClasses& classes,
                       const std::optional<std::string>& next);
  // Throws the refusal of Writable.
  void RefuseUnlessLoadedWhole() const;
  // Writes the cells over the row of the draft of the book's data
  // (BookEdit::Draft) and stores the journal file from it, and with a next
  // number the number file too. The number file goes first and, should the
  // journal then fail, gets its old bytes back; if even that fails the
  // number stays one ahead, an unused number, never a stored line that the
  // number does not count. Each file is replaced whole or not at all; on
  // any failure the error is thrown on and the draft dropped, so the
  // journal is as it was and the next registration writes both files
  // again. A row outside the journal is OutOfRangeError; cells other than
  // the layout's count a ProgrammingError. A file in place that the system
  // could not confirm on the disk is stored, not failed: the answer is then
  // the message to show.
  std::optional<std::string> StoreRow(BookData& draft, int row,
                                      const std::vector<std::string>& cells,
                                      const std::optional<std::string>& nextVoucherNo);

  BookState& state_;
  JournalFiles files_;
  const JournalLayout& layout_;
};

}  // namespace ledgerdesk
