/*
 * Helpers that both journal screens use on their five entry boxes: checking the numeric fields and
 * picking the message, reading and emptying the line, and finding list items by exact text.
 */
#include "journal/journal_entry.h"

#include "books/book_parts.h"
#include "common/number_text.h"

namespace ledgerdesk {
std::int16_t ValidateEntryFields(const EntryBoxes& boxes) {
  const TextBox* const fields[] = {&boxes.date, &boxes.debitCode, &boxes.creditCode,
                                   &boxes.amount};
  // Answers are 1-based, so a failing credit code at index 2 gives 3 (kCreditCodeField).
  for (std::int16_t i = 0; i < 4; ++i) {
    if (!TryToInt32(fields[i]->Text())) return static_cast<std::int16_t>(i + 1);
  }
  return kAllFieldsValid;
}

std::string_view ValidationMessage(Book book, std::int16_t failedField) {
  // Codes outside 1-4, kAllFieldsValid included, give an empty message; otherwise the code picks
  // the book's message at index code - 1.
  if (failedField < kDateField || failedField > kAmountField) return {};
  return PartsOf(book).entryFieldMessages[static_cast<std::size_t>(failedField - 1)];
}

LineAsTyped TypedLineOf(const EntryBoxes& boxes) {
  return LineAsTyped{boxes.date.Text(), boxes.debitCode.Text(), boxes.creditCode.Text(),
                     boxes.amount.Text(), boxes.description.Text()};
}

void ClearEntryBoxes(const EntryBoxes& boxes) {
  for (TextBox* box :
       {&boxes.date, &boxes.debitCode, &boxes.creditCode, &boxes.amount, &boxes.description}) {
    box->setText("");
  }
}

int ListIndexOf(const ListBox& list, std::string_view item) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == item) return i;
  }
  return -1;
}

void SelectListItem(ListBox& list, std::string_view item) {
  list.setListIndex(ListIndexOf(list, item));
}

}  // namespace ledgerdesk
