// The monthly profit and loss and balance sheet of a book whose files are the
// input (see support/fuzz_book.h). The detail byte names two months, low and
// high nibble: the P&L's month, then the balance sheet's month. Choice bit 1
// confirms the printer dialog and prints both statements at the end, bit 2
// presses the balance sheet of the P&L's month whatever the high nibble says,
// bit 3 presses the P&L of the balance sheet's month as well, first.
#include <array>
#include <cstddef>
#include <cstdint>

#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"
#include "statements/monthly_balance_sheet.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

using MonthButtons = std::array<CommandButton*, 12>;

struct MonthlyScreens {
  Grid& plGrid;
  MonthButtons plMonths;
  CommandButton& plPrint;
  Grid& sheetGrid;
  MonthButtons sheetMonths;
  CommandButton& sheetPrint;
};

MonthlyScreens PlainScreens(App& app) {
  Form5& pl = app.screen<Form5>();
  Form12& sheet = app.screen<Form12>();
  return {pl.MSFlexGrid1,
          {&pl.Command1, &pl.Command2, &pl.Command3, &pl.Command4, &pl.Command5, &pl.Command6,
           &pl.Command7, &pl.Command8, &pl.Command9, &pl.Command10, &pl.Command11, &pl.Command12},
          pl.Command15,
          sheet.MSFlexGrid1,
          {&sheet.Command2, &sheet.Command3, &sheet.Command4, &sheet.Command5, &sheet.Command6,
           &sheet.Command7, &sheet.Command8, &sheet.Command9, &sheet.Command10, &sheet.Command11,
           &sheet.Command12, &sheet.Command13},
          sheet.Command14};
}

MonthlyScreens TaxedScreens(App& app) {
  Form29& pl = app.screen<Form29>();
  Form30& sheet = app.screen<Form30>();
  return {pl.MSFlexGrid1,
          {&pl.Command1, &pl.Command2, &pl.Command3, &pl.Command4, &pl.Command5, &pl.Command6,
           &pl.Command7, &pl.Command8, &pl.Command9, &pl.Command10, &pl.Command11, &pl.Command12},
          pl.Command13,
          sheet.MSFlexGrid1,
          {&sheet.Command2, &sheet.Command3, &sheet.Command4, &sheet.Command5, &sheet.Command6,
           &sheet.Command7, &sheet.Command8, &sheet.Command9, &sheet.Command10, &sheet.Command11,
           &sheet.Command12, &sheet.Command13},
          sheet.Command14};
}

void Run(const BookInput& input) {
  const bool print = (input.choice & 2) != 0;
  testing::RecordingDesktop desktop;
  desktop.AnswerEveryPrinterDialog(print);
  App app(desktop);
  OpenBook(app, desktop, input);
  const bool plain = input.book() == Book::Plain;
  OpenStatement(app, desktop, input.book(), 2);

  const MonthlyScreens screens = plain ? PlainScreens(app) : TaxedScreens(app);
  const std::size_t plMonth = (input.detail & 0x0F) % 12;
  const std::size_t sheetMonth =
      (input.choice & 4) != 0 ? plMonth : static_cast<std::size_t>(input.detail >> 4) % 12;
  if ((input.choice & 8) != 0) {
    Press(desktop, "a month of the P&L", screens.plGrid, {},
          [&] { screens.plMonths[sheetMonth]->Click(); });
  }
  Press(desktop, "a month of the P&L", screens.plGrid, {},
        [&] { screens.plMonths[plMonth]->Click(); });
  Press(desktop, "a month of the balance sheet", screens.sheetGrid,
        {kPressTheComputedMonthMessage}, [&] { screens.sheetMonths[sheetMonth]->Click(); });
  if (print) {
    Press(desktop, "printing the P&L", screens.plGrid, {}, [&] { screens.plPrint.Click(); });
    Press(desktop, "printing the balance sheet", screens.sheetGrid, {},
          [&] { screens.sheetPrint.Click(); });
  }
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
