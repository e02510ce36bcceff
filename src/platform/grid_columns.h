#pragma once

#include <string_view>

namespace ledgerdesk {

enum class ColumnAlignment { General, LeftCenter, CenterCenter, RightCenter };

// One column of a screen's grid as its load handler lays it out.
struct GridColumn {
  std::string_view header;  // the text of row 0
  int width;                // twips; 0 hides the column
  ColumnAlignment alignment = ColumnAlignment::General;
};

}  // namespace ledgerdesk
