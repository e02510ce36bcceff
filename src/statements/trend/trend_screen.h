#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/place.h"
#include "statements/shared/named_places.h"
#include "statements/shared/statement_screen.h"
#include "statements/trend_table.h"

namespace ledgerdesk {

// How one label of a month-by-month screen writes its caption.
struct TrendLabelLook {
  const char* fontName;
  double fontSize;
  bool bold;
  TextAlignment alignment;
  unsigned foreColor;
};

// The colours of a month-by-month table that differ between the books;
// none for the view's own.
struct TrendGridLook {
  unsigned backColorBkg;
  std::optional<unsigned> backColorSel;
  std::optional<unsigned> gridColor;
  std::optional<unsigned> gridColorFixed;
};

// A widget's background colour, the widget named as the screen names it.
struct NamedColour {
  std::string_view widget;
  unsigned rgb;
};

// How one book's month-by-month screen looks: the window's colour and inner
// area, each widget's place in twips (in the order the screen lists them,
// which is the TAB order where the look gives none), each widget's colour,
// the three labels' faces, the grid's colours and the texts of the notice
// and of the quarter buttons.
struct TrendLook {
  unsigned backColor;
  InnerArea area;
  std::vector<NamedPlace> places;
  std::vector<std::string_view> tabOrder;
  std::vector<NamedColour> backColors;
  TrendLabelLook title;     // Label1
  TrendLabelLook subtitle;  // Label2
  TrendLabelLook hint;      // Label3
  TrendGridLook grid;
  std::string_view notice;                          // Text1
  std::array<std::string_view, 4> quarterCaptions;  // quarters 1 .. 4
};

const TrendLook& TrendLookOf(Book book);

// A book's month-by-month profit-and-loss: each month's own figure for every
// line (the taxed book's taxable sides net of tax), filled one quarter at a
// time by the four quarter buttons; and the way back to the book's menu.
class TrendScreen : public StatementScreen {
  // Made first, so that the widgets below take their texts from it.
  const Book book_;
  const TrendLook& look_;

 public:
  TrendScreen(App& app, std::string name, Book book);

  Label Label1{"Label1", "月次推移損益計算書"};
  Label Label2{"Label2", "単月毎の損益を示します"};
  Label Label3{"Label3", "１月から順番にクリックしてください"};
  TextBox Text1{"Text1", std::string(look_.notice), TextBox::Lines::Multi};
  CommandButton Command1{"Command1", std::string(look_.quarterCaptions[0])};
  CommandButton Command4{"Command4", std::string(look_.quarterCaptions[1])};
  CommandButton Command2{"Command2", std::string(look_.quarterCaptions[2])};
  CommandButton Command5{"Command5", std::string(look_.quarterCaptions[3])};
  CommandButton Command3{"Command3", "メニュー"};
  // The TrendPLGrid: lines 1-24; code, name, (taxed: the hidden tax class),
  // months 1-12, legend name and legend code.
  Grid MSFlexGrid1{"MSFlexGrid1", 25, static_cast<int>(TrendColumnWidths(book_).size())};

  // Quarter 1 .. 4, each by its own button. Refused with its own words while
  // an earlier month of a journal line is not shown; otherwise the whole
  // quarter is computed from the book's journal (and the taxed book's rate,
  // read anew) and only then written. Any failure shows the input error box
  // and leaves every cell as it was.
  void Quarter_Click(int quarter);
  // "メニュー": the table is emptied, header and legend too, for the menu
  // prepares it afresh; then the book's menu is shown and this screen hidden.
  void Command3_Click();

 private:
  // The quarter buttons, quarter 1 first.
  const std::array<CommandButton*, 4> quarterButtons_{&Command1, &Command4, &Command2, &Command5};

  void TakeLook();
};

}  // namespace ledgerdesk
