#pragma once

#include <array>
#include <optional>

#include "books/book.h"
#include "common/month_day.h"
#include "platform/place.h"
#include "statements/monthly/widget_look.h"

namespace ledgerdesk {

// How a book draws its monthly balance sheet (MonthlyBalanceSheetScreen):
// the window, each widget's place, caption, face and colours, and the name
// of the hidden label that keeps January's income.
struct MonthlyBalanceSheetLook {
  InnerArea area;
  unsigned backColor;
  WidgetLook title;   // Label1
  WidgetLook notice;  // Text1
  WidgetLook hint;    // Label14
  WidgetLook grid;    // MSFlexGrid1
  std::optional<unsigned> gridFixedBackColor;
  std::optional<unsigned> gridBeyondBackColor;
  // January first: Command2 ... Command13.
  std::array<WidgetLook, kMonthsInYear> months;
  WidgetLook back;   // Command15, "前頁に戻る"
  WidgetLook menu;   // Command1, "メニュー"
  WidgetLook print;  // Command14, "印　刷"
  const char* januarySlotName;
};

const MonthlyBalanceSheetLook& MonthlyBalanceSheetLookOf(Book book);

}  // namespace ledgerdesk
