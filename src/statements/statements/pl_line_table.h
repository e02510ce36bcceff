#pragma once

#include <array>
#include <string_view>

#include "common/account_code.h"
#include "common/account_kind.h"
#include "common/errors.h"

namespace ledgerdesk {

// The 24 lines of every profit-and-loss statement (annual, monthly, trend),
// line r standing in grid row r and in line r of the P&L account table.
//
//   Income      credit pass - debit pass of the line's own code
//   Expense     debit pass - credit pass
//               (a line summed from the journal is the one or the other as
//               the kind of its account says, AccountKindOf)
//   Total       the sum of lines `first` .. `last`
//   Difference  line `first` - line `last`
//   NotComputed filled elsewhere (22, 23: the blue-form deduction) or never (24)
enum class PLLineKind { Income, Expense, Total, Difference, NotComputed };

// How the taxed book sums a line's passes: Split lines take a taxable side
// net of tax (the side's own class decides), Gross lines every side in full.
// The plain book sums every line gross. Fixed by the line, never read from
// the account table's class column.
enum class PLTaxTreatment { Gross, Split };

struct PLLine {
  int row;                // 1 .. 24
  std::string_view code;  // the code the account table normally holds
  PLLineKind kind;
  PLTaxTreatment tax;  // meaningful for Income and Expense lines
  int first = 0;       // Total and Difference: the lines they combine
  int last = 0;

  bool HasPasses() const { return kind == PLLineKind::Income || kind == PLLineKind::Expense; }
};

inline constexpr int kPLLineCount = 24;
// Lines 1 .. 21 are computed from the journal; 21 is the income before the
// blue-form deduction.
inline constexpr int kComputedPLLines = 21;
inline constexpr int kPreDeductionIncomeLine = 21;

namespace pl_line_table_detail {
using K = PLLineKind;
inline constexpr auto kGross = PLTaxTreatment::Gross;
inline constexpr auto kSplit = PLTaxTreatment::Split;

// A line summed from the journal: an Income or an Expense line as the kind
// of the line's account says. Any other kind stops the build.
constexpr PLLine Posted(int row, std::string_view code, PLTaxTreatment tax) {
  switch (AccountKindOf(AccountCodeValueOfRow(AccountTable::ProfitAndLoss, row))) {
    case AccountKind::Income:
      return {row, code, PLLineKind::Income, tax};
    case AccountKind::Expense:
      return {row, code, PLLineKind::Expense, tax};
    default:
      throw ProgrammingError("a P&L line summed from the journal is neither income nor expense");
  }
}
}  // namespace pl_line_table_detail

inline constexpr std::array<PLLine, kPLLineCount> kPLLines = [] {
  // Declarations, not a using-directive, so that the sums' own kGross
  // (side_sum.h) does not make the names ambiguous here.
  using pl_line_table_detail::K;
  using pl_line_table_detail::kGross;
  using pl_line_table_detail::kSplit;
  using pl_line_table_detail::Posted;
  return std::array<PLLine, kPLLineCount>{{
      Posted(1, "700", kSplit),  // 賃貸料
      Posted(2, "710", kSplit),  // 礼金・権利金・更新料
      Posted(3, "720", kSplit),  // named by the user
      {4, "730", K::Total, kGross, 1, 3},
      Posted(5, "740", kGross),   // 租税公課
      Posted(6, "750", kGross),   // 損害保険料
      Posted(7, "760", kSplit),   // 修繕費
      Posted(8, "770", kGross),   // 減価償却費
      Posted(9, "780", kGross),   // 借入金利子
      Posted(10, "790", kSplit),  // 地代家賃
      Posted(11, "800", kGross),  // 給料賃金
      Posted(12, "810", kSplit),  // 810 .. 850: named by the user
      Posted(13, "820", kSplit),
      Posted(14, "830", kSplit),
      Posted(15, "840", kSplit),
      Posted(16, "850", kSplit),
      Posted(17, "860", kSplit),  // その他の経費
      {18, "870", K::Total, kGross, 5, 17},
      {19, "880", K::Difference, kGross, 4, 18},   // 差引金額
      Posted(20, "890", kGross),                   // 専従者給与
      {21, "900", K::Difference, kGross, 19, 20},  // 青色申告特別控除前の所得金額
      {22, "910", K::NotComputed, kGross},         // 青色申告特別控除額
      {23, "920", K::NotComputed, kGross},         // 所得金額
      {24, "930", K::NotComputed, kGross},  // 土地を取得するために要した負債の利子の額
  }};
}();

static_assert(
    [] {
      for (int i = 0; i < kPLLineCount; ++i) {
        const PLLine& line = kPLLines[static_cast<std::size_t>(i)];
        const int code = AccountCodeValueOfRow(AccountTable::ProfitAndLoss, line.row);
        if (line.row != i + 1 || line.code.size() != 3 || line.code[0] - '0' != code / 100 ||
            line.code[1] - '0' != code / 10 % 10 || line.code[2] != '0') {
          return false;
        }
        const bool combines = line.kind == PLLineKind::Total || line.kind == PLLineKind::Difference;
        if (combines != (line.first > 0 && line.first < line.last && line.last < line.row))
          return false;
      }
      return true;
    }(),
    "P&L lines stand in rows 1 .. 24 with codes 700 .. 930 and combine earlier lines only");

// Line r of the table (1 .. 24).
constexpr const PLLine& PLLineAt(int row) { return kPLLines[static_cast<std::size_t>(row - 1)]; }

}  // namespace ledgerdesk
