#include "statements/monthly/monthly_pl.h"

#include <cstddef>

#include "app/book_screens.h"
#include "books/book_parts.h"
#include "common/month_day.h"
#include "statements/journal_view.h"
#include "statements/monthly/form12.h"
#include "statements/monthly/form30.h"
#include "statements/pl_column.h"
#include "statements/tax_rate_file.h"

namespace ledgerdesk {
namespace {

// Both prints: the code, the name cut to 15 characters and the amount, which
// stands under the title at X 4900.
PrintLayout MonthlyPLPrint(int amountCol) {
  return {"月次損益計算書",
          4900,
          {{0, 900, FieldKind::RightCut, 5},
           {1, 1900, FieldKind::Cut, 15},
           {amountCol, 4900, FieldKind::RightCut, 11}}};
}

}  // namespace

const MonthlyPLLayout& PlainMonthlyPL() {
  static const MonthlyPLLayout layout{
      Book::Plain,
      {{"コード", 700}, {"科目", 3000}, {"金額", 1500}},
      2,
      MonthlyPLPrint(2),
      {"１月をクリックしてください", "２月をクリックしてください", "３月をクリックしてください",
       "４月をクリックしてください", "５月をクリックしてください", "６月をクリックしてください",
       "７月をクリックしてください", "８月をクリックしてください", "９月をクリックしてください",
       "１０月をクリックしてください", "１１月をクリックしてください",
       "１２月をクリックしてください"},
      [](App& app) -> MonthSlots& { return app.screen<Form12>().MonthProfitSlots(); },
      [](App& app) -> Label& { return app.screen<Form12>().Label14; },
  };
  return layout;
}

// The taxed hints are as irregular as the screen has always shown them:
// mostly an ideographic space and brackets, September plain, December two
// blanks in front.
const MonthlyPLLayout& TaxedMonthlyPL() {
  static const MonthlyPLLayout layout{
      Book::Taxed,
      {{"コード", 700}, {"科目", 3000}, {"消費税", 0}, {"金額", 1500}},
      3,
      MonthlyPLPrint(3),
      {"　「１月」   をクリックしてください", "　「2月」    をクリックしてください",
       "　「3月」    をクリックしてください", "　「4月」    をクリックしてください",
       "　「5月」    をクリックしてください", "　「6月」   をクリックしてください",
       "　「7月」    をクリックしてください", "　「8月」    をクリックしてください",
       "9月をクリックしてください", "　「１0月」   をクリックしてください",
       "　「１1月」    をクリックしてください", "  「１2月」   をクリックしてください"},
      [](App& app) -> MonthSlots& { return app.screen<Form30>().MonthProfitSlots(); },
      [](App& app) -> Label& { return app.screen<Form30>().Label14; },
  };
  return layout;
}

std::string BalanceSheetMonthText(int month) {
  const std::string number = month == 1 ? "１" : std::to_string(month);
  return number + "月の貸借対照表へ";
}

MonthlyPL ComputeMonthlyPL(App& app, const MonthlyPLLayout& layout, int month,
                           const Grid& statement) {
  const Cutoff upTo = MonthEndCutoff(month);
  // The rate comes first: a rate file it cannot use stops the press before
  // the journal is read.
  PLTaxRate taxRate;
  if (layout.book == Book::Taxed) taxRate = ReadTaxRate(app);
  const std::shared_ptr<const JournalView> view =
      CurrentJournalView(ScreensOf(layout.book).journal(app), PartsOf(layout.book).journal);
  const JournalView& journal = *view;
  const PLColumn column = ComputePLColumn(journal, ReadPLCodes(statement), upTo, taxRate);

  MonthlyPL pl;
  pl.month = month;
  pl.cells = PLColumnCells(column, layout.amount);
  pl.monthLabel = BalanceSheetMonthText(month);
  pl.income = pl.cells[static_cast<std::size_t>(kPreDeductionIncomeLine - 1)].text;
  pl.hint = std::string(layout.hints[static_cast<std::size_t>(month - 1)]);
  return pl;
}

void HandOverMonthlyPL(App& app, const MonthlyPLLayout& layout, const MonthlyPL& pl,
                       Grid& statement, Label& monthLabel) {
  monthLabel.setCaption(pl.monthLabel);
  WriteCells(statement, pl.cells);
  layout.balanceSheetSlots(app).Month(pl.month).HandOver(pl.income);
  layout.balanceSheetHint(app).setCaption(pl.hint);
}

}  // namespace ledgerdesk
