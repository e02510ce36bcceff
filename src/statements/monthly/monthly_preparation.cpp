#include "statements/monthly/monthly_preparation.h"

#include <string_view>
#include <vector>

#include "setup/data_files.h"
#include "setup/grid_file.h"
#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"

namespace ledgerdesk {
namespace {

void EmptyColumns(Grid& grid, const std::vector<int>& columns) {
  for (int col : columns) {
    for (int row = 1; row < grid.Rows(); ++row) grid.setTextMatrix(row, col, "");
  }
}

struct MonthlyPair {
  std::string_view plFile;
  std::string_view balanceFile;
  std::vector<int> plAmounts;       // emptied in every line
  std::vector<int> balanceAmounts;  // emptied in every row
};

template <typename ProfitAndLoss, typename BalanceSheet>
void Prepare(App& app, Form& from, Label ProfitAndLoss::*monthLabel, const MonthlyPair& pair) {
  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  LoadGridFile(pl.MSFlexGrid1, app.Path(pair.plFile));
  pl.Show();
  from.Hide();
  BalanceSheet& balanceSheet = app.screen<BalanceSheet>();
  LoadGridFile(balanceSheet.MSFlexGrid1, app.Path(pair.balanceFile));
  (pl.*monthLabel).setCaption("");
  EmptyColumns(pl.MSFlexGrid1, pair.plAmounts);
  EmptyColumns(balanceSheet.MSFlexGrid1, pair.balanceAmounts);
}

}  // namespace

void PrepareMonthlyStatements(App& app, Book book, Form& from) {
  if (book == Book::Plain) {
    // The plain statement keeps the month last computed until a month
    // button replaces it.
    Prepare<Form5, Form12>(app, from, &Form5::Label4,
                           {data_files::kPlainPLAccounts, data_files::kPlainOpeningBalances,
                            {}, {2, 5}});
  } else {
    // The amounts go even where a hand-edited line lacks the fourth cell
    // that would otherwise overwrite them.
    Prepare<Form29, Form30>(app, from, &Form29::Label3,
                            {data_files::kTaxedPLAccounts, data_files::kTaxedOpeningBalances,
                             {3}, {3, 7}});
  }
}

}  // namespace ledgerdesk
