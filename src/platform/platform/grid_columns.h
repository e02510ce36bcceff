#pragma once

#include <string_view>

namespace ledgerdesk {

enum class ColumnAlignment { General, LeftCenter, CenterCenter, RightCenter };

// A column's width in twips until the screen sets one.
inline constexpr int kDefaultColWidth = 960;

// One column of a screen's grid as its load handler lays it out.
struct GridColumn {
  std::string_view header;  // the text of row 0
  int width;                // twips; 0 hides the column
  ColumnAlignment alignment = ColumnAlignment::General;
};

// The twips a column needs to show `chars` full-width characters of its
// grid's face whole: each is as wide as the face is high (20 twips a point,
// 180 in the grids' own 9-point face), and the cell keeps a margin on either
// side and its grid line (8 pixels at 96 dpi).
constexpr int TextColumnTwips(int chars, double points = 9) {
  return static_cast<int>(chars * points * 20) + 120;
}

}  // namespace ledgerdesk
