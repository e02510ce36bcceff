// The month-by-month profit and loss of a book whose files are the input
// (see support/fuzz_book.h). Choice bit 1 presses the four quarter buttons in
// order first; then the detail byte is four more presses, two bits each,
// naming the quarter.
#include <array>
#include <cstddef>
#include <cstdint>

#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "statements/trend_quarter.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

using QuarterButtons = std::array<CommandButton*, 4>;

void Run(const BookInput& input) {
  testing::RecordingDesktop desktop;
  App app(desktop);
  OpenBook(app, desktop, input);
  const bool plain = input.book() == Book::Plain;
  OpenStatement(app, desktop, input.book(), 3);

  Grid& table = plain ? app.screen<Form8>().MSFlexGrid1 : app.screen<Form31>().MSFlexGrid1;
  QuarterButtons quarters;
  if (plain) {
    Form8& form = app.screen<Form8>();
    quarters = {&form.Command1, &form.Command4, &form.Command2, &form.Command5};
  } else {
    Form31& form = app.screen<Form31>();
    quarters = {&form.Command1, &form.Command4, &form.Command2, &form.Command5};
  }
  const auto press = [&](std::size_t quarter) {
    Press(desktop, "a quarter button", table, {kTrendOrderMessage},
          [&] { quarters[quarter]->Click(); });
  };
  if ((input.choice & 2) != 0) {
    for (std::size_t quarter = 0; quarter < 4; ++quarter) press(quarter);
  }
  for (int step = 0; step < 4; ++step) press((input.detail >> (2 * step)) & 3);
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
