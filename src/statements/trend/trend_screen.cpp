#include "statements/trend/trend_screen.h"

#include "app/book_reading.h"
#include "app/book_screens.h"
#include "statements/book_statements.h"

namespace ledgerdesk {
namespace {

void Dress(Label& label, const TrendLabelLook& look) {
  label.setFontName(look.fontName);
  label.setFontSize(look.fontSize);
  label.setFontBold(look.bold);
  label.setAlignment(look.alignment);
  label.setForeColor(look.foreColor);
}

}  // namespace

TrendScreen::TrendScreen(App& app, std::string name, Book book)
    : StatementScreen(app, std::move(name), book), book_(book), look_(TrendLookOf(book)) {
  TakeLook();
  for (int quarter = 1; quarter <= 4; ++quarter) {
    quarterButtons_[static_cast<std::size_t>(quarter - 1)]->onClick(
        [this, quarter] { Quarter_Click(quarter); });
  }
  Command3.onClick([this] { Command3_Click(); });
  // The table lives only while it is shown: however the screen is left (its
  // close box too), the table is emptied, so that no month of one visit is
  // taken as an earlier month by a quarter of the next.
  Subscribe([this](Event event) {
    if (event == Event::Hidden) MSFlexGrid1.Clear();
  });
}

void TrendScreen::TakeLook() {
  const std::array<Widget*, 10> widgets = {&Label1,   &Label2,   &Label3,   &Text1,
                                           &Command1, &Command4, &Command2, &Command5,
                                           &Command3, &MSFlexGrid1};
  setBackColor(look_.backColor);
  Dress(Label1, look_.title);
  Dress(Label2, look_.subtitle);
  Dress(Label3, look_.hint);
  Label3.setWordWrap(true);
  MSFlexGrid1.setFontName(kGothic);
  MSFlexGrid1.setFontSize(9);
  MSFlexGrid1.setBackColorFixed(0xC0FFC0);
  MSFlexGrid1.setBackColorBkg(look_.grid.backColorBkg);
  if (look_.grid.backColorSel) MSFlexGrid1.setBackColorSel(*look_.grid.backColorSel);
  if (look_.grid.gridColor) MSFlexGrid1.setGridColor(*look_.grid.gridColor);
  if (look_.grid.gridColorFixed) MSFlexGrid1.setGridColorFixed(*look_.grid.gridColorFixed);
  // Each line's code and name stay in sight while the months scroll.
  MSFlexGrid1.setFrozenCols(2);
  for (const NamedColour& colour : look_.backColors) {
    WidgetByName(widgets, colour.widget).setBackColor(colour.rgb);
  }
  PlaceWidgets(look_.area, PlacesByName(widgets, look_.places));
  std::vector<Widget*> tabOrder;
  for (std::string_view name : look_.tabOrder) tabOrder.push_back(&WidgetByName(widgets, name));
  SetTabOrder(std::move(tabOrder));
}

void TrendScreen::Quarter_Click(int quarter) {
  ComputeOrRefuse(MSFlexGrid1, [this, quarter] {
    const CellTable& table = MSFlexGrid1.Cells();
    return TrendQuarterTableCells(app_.book(book_), StatementLineCodes(table),
                                  TrendMonthsShown(table, book_), quarter, TaxRateFile(app_));
  });
}

void TrendScreen::Command3_Click() {
  MSFlexGrid1.Clear();
  BookMenu(app_, book_).Show();
  Hide();
}

}  // namespace ledgerdesk
