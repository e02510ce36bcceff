#pragma once

#include <string>
#include <vector>

namespace ledgerdesk {

// What a report prints of a grid, as data: the layouts of books/ and the
// statements hold it; PrintGrid (platform/print_layout.h) prints by it.

// How one grid column is printed.
enum class FieldKind {
  // The last n characters of the layout's blank prefix (five blanks unless it
  // says otherwise) and the cell text: a text of up to n - 5 characters
  // follows exactly five blanks. A longer text loses blanks but never its own
  // characters.
  RightCut,
  // The first m characters of the cell text.
  Cut,
};

struct PrintColumn {
  int gridCol;
  int x;  // twips
  FieldKind kind;
  int length;
};

// A report: the title at (titleX, 1000), then one printed line per grid row,
// the header row included, from Y 1500 on.
struct PrintLayout {
  std::string title;
  int titleX;
  std::vector<PrintColumn> columns;
  // Some reports place their title a second time after the dialog.
  bool titleAgainAfterDialog = false;
  // The blanks a right-cut field starts with.
  int rightCutBlanks = 5;
};

inline constexpr int kTitleY = 1000;
inline constexpr int kFirstRowY = 1500;

}  // namespace ledgerdesk
