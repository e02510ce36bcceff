/*
 * Turns the typed boxes of a journal line into converted values, then into a row's cell texts
 * placed by a layout, and checks entry numbers against the journal's rows.
 */
#include "books/journal_line.h"

#include "common/amount_format.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "common/single_line_text.h"

namespace ledgerdesk {

JournalLine ReadJournalLine(const LineAsTyped& typed) {
  return JournalLine{
      .date = ToInt32(typed.date),
      .debitCode = ToInt16(typed.debitCode),
      .creditCode = ToInt16(typed.creditCode),
      .debitAccount = AccountChart::ExactCode(typed.debitCode),
      .creditAccount = AccountChart::ExactCode(typed.creditCode),
      .amount = ToInt32(typed.amount),
      .description = SingleLineText(typed.description),
  };
}

std::vector<std::string> JournalRowCells(const JournalLayout& layout, int row,
                                         const JournalLine& line, const AccountChart& chart,
                                         const LineClasses& classes) {
  // A line with no exact account value, or a code the chart names no account for, leaves that
  // side's name cell empty.
  auto nameOf = [&chart](const std::optional<int>& account, JournalSide side) {
    if (!account) return std::string();
    return chart.Name(*account, side).value_or(std::string());
  };
  std::vector<std::string> cells(static_cast<std::size_t>(layout.Cols()));
  // A position of -1 is a column this book lacks and is skipped, so the same put calls serve both
  // layouts.
  auto put = [&cells](int col, std::string text) {
    if (col >= 0) cells[static_cast<std::size_t>(col)] = std::move(text);
  };
  // The number cell is the row itself, written as plain digits.
  put(layout.voucherNo, NumberText(row));
  put(layout.entryDate, std::to_string(line.date));
  put(layout.debitCode, std::to_string(line.debitCode));
  put(layout.debitName, nameOf(line.debitAccount, JournalSide::Debit));
  put(layout.debitTaxClass, classes.debit);
  put(layout.creditCode, std::to_string(line.creditCode));
  put(layout.creditName, nameOf(line.creditAccount, JournalSide::Credit));
  put(layout.creditTaxClass, classes.credit);
  put(layout.amount, AmountFormat(line.amount));
  put(layout.description, line.description);
  return cells;
}

int EntryRow(std::string_view numberText) {
  const std::int32_t number = ToInt32(numberText);
  // For example "0" and "6000" both throw, while "5999" gives row 5999, the entry number being the
  // row.
  if (number < 1 || number > kLastVoucherNo) {
    throw OutOfRangeError("no journal row " + std::to_string(number));
  }
  return number;
}

std::string NumberText(int number) { return std::to_string(number); }

}  // namespace ledgerdesk
