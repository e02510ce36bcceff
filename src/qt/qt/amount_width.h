#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <string_view>

namespace ledgerdesk::qt {

// Whether a cell reads as an amount as the screens write one: digits, with
// or without thousands commas, after an optional minus ("1,025,926",
// "-1404000"). Codes and entry numbers read so too; sizing their columns to
// them does no harm.
bool LooksLikeAmount(std::string_view text);

// How wide amounts are in one font, in whole pixels rounded up. Summing each
// character's advance is cheap enough for a journal's thousands of cells;
// the exact width, shaped as the view draws it, is taken for the widest.
class AmountWidths {
 public:
  explicit AmountWidths(const QFont& font);

  int Estimate(std::string_view amount) const;
  int Exact(std::string_view amount) const;

 private:
  QFontMetricsF metrics_;
  std::array<qreal, 12> advances_{};  // '0'-'9', ',', '-'
};

}  // namespace ledgerdesk::qt
