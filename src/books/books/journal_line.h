#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/account_chart.h"
#include "books/journal_layout.h"

namespace ledgerdesk {

// A journal line as typed into a journal screen's five boxes.
struct LineAsTyped {
  std::string date, debitCode, creditCode, amount, description;
};

// A journal line whose fields converted, ready to be written.
struct JournalLine {
  std::int32_t date;
  std::int16_t debitCode;   // stored rounded
  std::int16_t creditCode;
  std::optional<int> debitAccount;  // the typed code's exact whole value,
  std::optional<int> creditAccount; // which the chart is searched with
  std::int32_t amount;
  std::string description;  // TAB, CR and LF as half-width blanks
};

// Converts a typed line: date and amount to 32 bits, the codes to 16 bits,
// all halves to even. Throws NotANumberError or OutOfRangeError.
JournalLine ReadJournalLine(const LineAsTyped& typed);

// An entry read back from its row, as the input boxes take it.
struct RecalledLine {
  int row;
  std::string date, debitCode, creditCode, amount, description;
  std::string debitClass, creditClass;  // "" in the plain book
};

// Each side's tax class as a taxed line's class cells hold it ("" for none
// and in the plain book).
struct LineClasses {
  std::string debit, credit;
};

// The cells of a journal row for the line: number, date and codes as
// decimal digits, each side's name from the chart ("" for a code it does not
// name), the classes (taxed book), the amount as AmountFormat of the whole
// number and the description.
std::vector<std::string> JournalRowCells(const JournalLayout& layout, int row,
                                         const JournalLine& line, const AccountChart& chart,
                                         const LineClasses& classes = {});

// The row of an entry number that a line may be written to or recalled from:
// 1 .. 5999. Throws NotANumberError or OutOfRangeError otherwise (0, 6000 and
// beyond: the book is full or the number is damaged).
int EntryRow(std::string_view numberText);

// The number as a label shows it.
std::string NumberText(int number);

}  // namespace ledgerdesk
