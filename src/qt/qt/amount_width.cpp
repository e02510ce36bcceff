/*
 * Recognises amount-shaped text and measures its width: the constructor caches the advance of each
 * of the twelve characters an amount can hold, Estimate sums them, and Exact takes the larger of
 * that sum and the font's shaped width.
 */
#include "qt/amount_width.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace ledgerdesk::qt {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t AdvanceIndex(char c) {
  if (IsDigit(c)) return static_cast<std::size_t>(c - '0');
  // Index 10 is the comma; everything else takes index 11, the minus, which is the only other
  // character text accepted by LooksLikeAmount holds.
  return c == ',' ? 10 : 11;
}

}  // namespace

bool LooksLikeAmount(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // A lone "-" or a trailing comma ("1,") fails here; "1,,2" still passes.
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == ','; });
}

AmountWidths::AmountWidths(const QFont& font) : metrics_(font) {
  // Same order as AdvanceIndex: digits at 0-9, comma at 10, minus at 11.
  const char characters[] = "0123456789,-";
  for (std::size_t i = 0; i < advances_.size(); ++i) {
    advances_[i] = metrics_.horizontalAdvance(QChar::fromLatin1(characters[i]));
  }
}

int AmountWidths::Estimate(std::string_view amount) const {
  qreal width = 0;
  for (char c : amount) width += advances_[AdvanceIndex(c)];
  return static_cast<int>(std::ceil(width));
}

int AmountWidths::Exact(std::string_view amount) const {
  const QString text = QString::fromLatin1(amount.data(), static_cast<qsizetype>(amount.size()));
  // The maximum keeps Exact never below the estimate MeasureAll compared cells by.
  return std::max(Estimate(amount), static_cast<int>(std::ceil(metrics_.horizontalAdvance(text))));
}

}  // namespace ledgerdesk::qt
