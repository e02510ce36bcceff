#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "books/book_state.h"
#include "common/answer.h"
#include "platform/cell_table.h"
#include "statements/statements_state.h"

namespace ledgerdesk {

// What a statements-menu button does to each statement before showing it:
// paste the book's saved account file (P&L account table or opening
// balances), already read (ReadText), over rows 1, 2, … of the statement's
// cells, then empty the named amount columns in every data row, one whole
// column after the other. A preparation that fills two statements reads both
// files first, so that a file it cannot read leaves both as they were.
//
// The paste clears nothing first: rows past the file's last line and cells
// past a line's last cell keep what they held (on a new screen, its load
// defaults); lines beyond the last row and cells beyond the last column are
// dropped. Emptying the amount columns explicitly means that no earlier
// figure survives, even where a line of the taxed P&L account file lacks its
// (normally empty) fourth cell.
//
// The columns are checked before anything changes.
void PrepareStatementCells(CellTable& statement, std::string_view accountFileText,
                           const std::vector<int>& amountColumns);

// The preparations of a book's statements (StatementsState) from its saved
// account files, each what a button does before its statement is shown.
// Every file is read before any cell changes, so a file that cannot be read
// fails, naming it (ReadText), and changes nothing. Each statement prepared
// changes as one bulk change: who shows it hears of it once.

// Where a book's saved account files are.
struct AccountFilePaths {
  std::filesystem::path plAccounts;
  std::filesystem::path openingBalances;
};

// The statements menu's annual button: the profit-and-loss lines into the
// annual profit and loss, the opening-balance table into the annual balance
// sheet, every amount column emptied; line 21 as the profit and loss now
// shows it handed over to the book's state (BookState::annualIncome), as
// each of its presses hands it over (statement_presses.h).
Answer<> PrepareAnnualStatementCells(BookState& book, StatementsState& statements,
                                     const AccountFilePaths& files);

// Who opens the monthly statements afresh.
enum class MonthlyPreparer {
  // The statements menu's monthly button.
  StatementsMenu,
  // The balance sheet's "前頁に戻る": the plain profit and loss loses its
  // amounts too, and an account file that is missing leaves its statement
  // exactly as it is.
  BalanceSheetReturn,
};

// Which monthly statements a preparation pasted its file over.
struct MonthlyPrepared {
  bool pl = false;
  bool balanceSheet = false;
};

// The monthly statements afresh: the profit-and-loss lines into the monthly
// profit and loss (from the menu the amounts of the month last computed stay
// where the book's statements leave them, StatementParts::
// menuKeepsMonthlyAmounts), the opening-balance table into the monthly
// balance sheet with both balance columns emptied.
Answer<MonthlyPrepared> PrepareMonthlyStatementCells(StatementsState& statements,
                                                     const AccountFilePaths& files,
                                                     MonthlyPreparer by);

// The statements menu's month-by-month button: the profit-and-loss lines
// into the table, every month column emptied (also of a table still shown
// from an earlier preparation: a later quarter takes the months before it as
// the table shows them), then the header row and legend
// (WriteTrendTableFrame).
Answer<> PrepareTrendStatementCells(StatementsState& statements,
                                    const std::filesystem::path& plAccounts);

// The month-by-month table emptied, header and legend too, whenever its
// screen is left: it lives only while it is shown, so that no month of one
// visit is taken as an earlier month by a quarter of the next. The menu
// prepares it afresh.
void ClearTrendTable(StatementsState& statements);

}  // namespace ledgerdesk
