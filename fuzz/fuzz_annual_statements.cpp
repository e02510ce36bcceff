// The annual profit and loss and balance sheet of a book whose files are the
// input (see support/fuzz_book.h). The detail byte is four presses, two bits
// each: the P&L's "OK", a deduction click, the balance sheet's "OK", a print
// of both. Choice bit 1 confirms the printer dialog, bit 2 picks the second
// deduction.
#include <cstddef>
#include <cstdint>

#include "statements/annual/annual_statement_screen.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

template <typename ProfitAndLoss, typename BalanceSheet>
void Run(const BookInput& input) {
  const bool print = (input.choice & 2) != 0;
  testing::RecordingDesktop desktop;
  desktop.AnswerEveryPrinterDialog(print);
  App app(desktop);
  OpenBook(app, desktop, input);
  OpenStatement(app, desktop, input.book(), 1);

  ProfitAndLoss& pl = app.screen<ProfitAndLoss>();
  BalanceSheet& sheet = app.screen<BalanceSheet>();
  for (int step = 0; step < 4; ++step) {
    switch ((input.detail >> (2 * step)) & 3) {
      case 0:
        Press(desktop, "the P&L's OK", pl.MSFlexGrid1, {}, [&] { pl.Command1.Click(); });
        break;
      case 1:
        Press(desktop, "a deduction", pl.MSFlexGrid1, {kComputeFirstMessage}, [&] {
          pl.List1.setListIndex((input.choice & 4) != 0 ? 1 : 0);
          pl.List1.Click();
        });
        break;
      case 2:
        Press(desktop, "the balance sheet's OK", sheet.MSFlexGrid1, {kStartWithPLMessage},
              [&] { sheet.Command1.Click(); });
        break;
      default:
        Press(desktop, "printing the P&L", pl.MSFlexGrid1, {}, [&] { pl.Command3.Click(); });
        Press(desktop, "printing the balance sheet", sheet.MSFlexGrid1, {},
              [&] { sheet.Command3.Click(); });
        break;
    }
  }
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ledgerdesk;
  using namespace ledgerdesk::fuzz;
  const auto input = SplitBookInput(data, size);
  if (!input) return 0;
  if (input->book() == Book::Plain) {
    Run<Form10, Form11>(*input);
  } else {
    Run<Form27, Form28>(*input);
  }
  return 0;
}
