/*
 * Builds, copies and replaces a book's data. The copy constructor behind Copy takes the observed
 * fields' current values, so the copy starts with no observers. PutInPlace writes a draft back
 * piece by piece, each through its own setter.
 */
#include "books/book_data.h"

#include "books/book_parts.h"

namespace ledgerdesk {

// The journal's column count comes from the book's parts, as its file layout has it.
BookData::BookData(Book which, int journalRows)
    : book(which),
      journal("MSFlexGrid1", journalRows, PartsOf(which).journal.Cols()),
      tables(which) {}

BookData::BookData(const BookData& other, Copying)
    : book(other.book),
      journal(other.journal.Copy()),
      tables(other.tables.Copy()),
      loads(other.loads),
      numbers(other.numbers.Get()),
      correctionMark(other.correctionMark.Get()),
      openingUnbalanced(other.openingUnbalanced.Get()) {}

BookData BookData::Copy() const { return BookData(*this, Copying{}); }

void BookData::PutInPlace(const BookData& draft) {
  journal.PutInPlace(draft.journal);
  tables.PutInPlace(draft.tables);
  loads = draft.loads;
  numbers.Set(draft.numbers.Get());
  correctionMark.Set(draft.correctionMark.Get());
  openingUnbalanced.Set(draft.openingUnbalanced.Get());
}

}  // namespace ledgerdesk
