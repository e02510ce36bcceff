#include "statements/monthly_pl.h"

#include <cstddef>

#include "books/account_tables.h"
#include "common/month_day.h"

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
      {{"コード", 700}, {"科目", kPLLineNameTwips}, {"金額", 1500}},
      2,
      MonthlyPLPrint(2),
      {"１月をクリックしてください", "２月をクリックしてください", "３月をクリックしてください",
       "４月をクリックしてください", "５月をクリックしてください", "６月をクリックしてください",
       "７月をクリックしてください", "８月をクリックしてください", "９月をクリックしてください",
       "１０月をクリックしてください", "１１月をクリックしてください",
       "１２月をクリックしてください"},
  };
  return layout;
}

// The taxed hints are as irregular as the screen has always shown them:
// mostly an ideographic space and brackets, September plain, December two
// blanks in front.
const MonthlyPLLayout& TaxedMonthlyPL() {
  static const MonthlyPLLayout layout{
      {{"コード", 700},
       {"科目", TextColumnTwips(kPLLineNameChars, kTaxedMonthlyPLGridPoints)},
       {"消費税", 0},
       {"金額", 1500}},
      3,
      MonthlyPLPrint(3),
      {"　「１月」   をクリックしてください", "　「2月」    をクリックしてください",
       "　「3月」    をクリックしてください", "　「4月」    をクリックしてください",
       "　「5月」    をクリックしてください", "　「6月」   をクリックしてください",
       "　「7月」    をクリックしてください", "　「8月」    をクリックしてください",
       "9月をクリックしてください", "　「１0月」   をクリックしてください",
       "　「１1月」    をクリックしてください", "  「１2月」   をクリックしてください"},
  };
  return layout;
}

std::string BalanceSheetMonthText(int month) {
  const std::string number = month == 1 ? "１" : std::to_string(month);
  return number + "月の貸借対照表へ";
}

PLColumn MonthlyPLFigures(const StatementInputs& inputs, int month) {
  return ComputePLColumn(inputs.Journal(), inputs.lineCodes, MonthEndCutoff(month),
                         inputs.taxRate);
}

}  // namespace ledgerdesk
