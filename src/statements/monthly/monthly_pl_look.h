#pragma once

#include <array>
#include <optional>

#include "books/book.h"
#include "common/month_day.h"
#include "platform/place.h"
#include "statements/monthly/widget_look.h"

namespace ledgerdesk {

// How a book draws its monthly profit and loss (MonthlyPLScreen): the window,
// each widget's place, caption, face and colours, and the names of the two
// widgets the books name apart.
struct MonthlyPLLook {
  InnerArea area;
  std::optional<unsigned> backColor;
  WidgetLook title;   // Label1
  WidgetLook prompt;  // Label2
  WidgetLook notice;  // Text1
  // January first: Command1 ... Command12.
  std::array<WidgetLook, kMonthsInYear> months;
  WidgetLook grid;  // MSFlexGrid1
  // Names the month whose balance sheet comes next.
  WidgetLook monthLabel;
  const char* monthLabelName;
  WidgetLook next;  // Command14
  WidgetLook print;
  const char* printName;
  // Whether TAB reaches the print button, which stands above the months,
  // before them rather than last.
  bool printBeforeMonths;
};

const MonthlyPLLook& MonthlyPLLookOf(Book book);

}  // namespace ledgerdesk
