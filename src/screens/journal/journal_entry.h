#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "books/journal_layout.h"
#include "books/journal_line.h"
#include "controls/controls.h"

namespace ledgerdesk {

// The input boxes of one journal screen: the plain and the taxed screen name
// them differently, the line they hold is the same.
struct EntryBoxes {
  TextBox& date;
  TextBox& debitCode;
  TextBox& creditCode;
  TextBox& amount;
  TextBox& description;
};

// The validation's answers: 0 when the four numeric fields convert, otherwise
// the first that does not.
enum EntryField : std::int16_t {
  kAllFieldsValid = 0,
  kDateField = 1,
  kDebitCodeField = 2,
  kCreditCodeField = 3,
  kAmountField = 4,
};

// Reads date, debit code, credit code and amount in that order, each as a
// signed 32-bit whole number (halves to even); answers the first that is
// empty, not a number or out of range. Changes nothing.
std::int16_t ValidateEntryFields(const EntryBoxes& boxes);

// The red message for a failed field, in the book's words.
std::string_view ValidationMessage(Book book, std::int16_t failedField);

// The line the boxes hold, as typed.
LineAsTyped TypedLineOf(const EntryBoxes& boxes);

// Empties the five boxes.
void ClearEntryBoxes(const EntryBoxes& boxes);

// The index of the item whose text equals `item`; -1 when no item does.
int ListIndexOf(const ListBox& list, std::string_view item);

// Selects the item whose text equals `item`, or none when no item does.
void SelectListItem(ListBox& list, std::string_view item);

}  // namespace ledgerdesk
