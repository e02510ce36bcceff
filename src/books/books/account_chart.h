#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "common/journal_side.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// The code-to-name table of the accounts a journal line can be posted to.
// Fixed accounts have fixed names; the user-named accounts (and the credit
// side of 330) take the text that the book's account tables hold at the
// moment of the look-up, saved or not, empty when the user has named nothing.
// The taxed book names 280 and 430 itself: its consumption-tax accounts.
class AccountChart {
 public:
  // The book's two account tables: the opening balance sheet and the
  // profit-and-loss account list (BookTables).
  AccountChart(Book book, const CellTable& openingBalances, const CellTable& plAccounts);

  // Every code the chart names, ascending: 100-330, 400-620, 700-720,
  // 740-860, 890 (the same in both books).
  static const std::vector<int>& Codes();

  // Whether the chart names the code.
  static bool Names(int code);

  // The account's name; none when the chart does not name the code.
  std::optional<std::string> Name(int code, JournalSide side) const;

  // The exact whole value of a typed code, unrounded: "100" and "100.0" give
  // 100, "100.5", "abc" and "" give none. This is what the chart is searched
  // with, so a fractional code is stored rounded but never named.
  static std::optional<int> ExactCode(std::string_view codeText);

  // Taxed book: the class that the account table gives this side of a line,
  // as its class cell holds it. None where the user's choice in the screen's
  // class list counts instead: codes the chart does not name, the debit side
  // of 200-240 (buildings and equipment) and of 720, and the plain book.
  std::optional<std::string> TaxClass(int code, JournalSide side) const;

 private:
  struct Cell {
    const CellTable* table;
    int row;
    int col;
  };
  // The account-table cell that holds a user-given name, if the code has one.
  std::optional<Cell> NameCell(int code) const;

  Book book_;
  const CellTable& openingBalances_;
  const CellTable& plAccounts_;
};

}  // namespace ledgerdesk
