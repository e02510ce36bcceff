// The account ledger (and in the taxed book the input-tax and output-tax
// ledgers) of a book whose files are the input (see support/fuzz_book.h). The
// detail byte picks the code typed into the code box from every account code
// and a few that name no account. Choice bit 1 confirms the printer dialog
// and prints the listing at the end; in the taxed book bits 2-3 pick what is
// listed: the account, the input-tax ledger, the output-tax ledger, or the
// account and then the input-tax ledger.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/account_code.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "support/fuzz_book.h"

namespace ledgerdesk::fuzz {
namespace {

const std::vector<std::string>& TypedCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all = {"", "abc", "1000", "010", " 100", "100 ", "1,00", "１００"};
    for (int row = 1; row <= kBalanceSheetRows; ++row) {
      all.push_back(AccountCodeOfRow(AccountTable::BalanceSheetLeft, row));
      all.push_back(AccountCodeOfRow(AccountTable::BalanceSheetRight, row));
    }
    for (int row = 1; row <= kProfitAndLossRows; ++row) {
      all.push_back(AccountCodeOfRow(AccountTable::ProfitAndLoss, row));
    }
    return all;
  }();
  return codes;
}

void Run(const BookInput& input) {
  const bool print = (input.choice & 2) != 0;
  testing::RecordingDesktop desktop;
  desktop.AnswerEveryPrinterDialog(print);
  App app(desktop);
  OpenBook(app, desktop, input);
  const std::string& code = TypedCodes()[input.detail % TypedCodes().size()];

  if (input.book() == Book::Plain) {
    Form3& ledger = app.screen<Form3>();
    ledger.Text1.setText(code);
    Press(desktop, "the ledger's OK", ledger.MSFlexGrid1, {}, [&] { ledger.Command1.Click(); });
    if (print) {
      Press(desktop, "printing the ledger", ledger.MSFlexGrid1, {},
            [&] { ledger.Command4.Click(); });
    }
    return;
  }
  Form25& ledger = app.screen<Form25>();
  ledger.Text1.setText(code);
  const int listed = (input.choice >> 2) & 3;
  if (listed == 0 || listed == 3) {
    Press(desktop, "the ledger's OK", ledger.MSFlexGrid1, {}, [&] { ledger.Command1.Click(); });
  }
  if (listed == 1 || listed == 3) {
    Press(desktop, "the input-tax ledger", ledger.MSFlexGrid1, {},
          [&] { ledger.Command5.Click(); });
  }
  if (listed == 2) {
    Press(desktop, "the output-tax ledger", ledger.MSFlexGrid1, {},
          [&] { ledger.Command6.Click(); });
  }
  if (print) {
    Press(desktop, "printing the ledger", ledger.MSFlexGrid1, {}, [&] { ledger.Command4.Click(); });
  }
}

}  // namespace
}  // namespace ledgerdesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = ledgerdesk::fuzz::SplitBookInput(data, size);
  if (input) ledgerdesk::fuzz::Run(*input);
  return 0;
}
