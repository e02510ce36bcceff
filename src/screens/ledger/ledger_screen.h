#pragma once

#include <string>

#include "app/screen.h"
#include "ledger/ledger_grid.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "statements/tax_ledger.h"

namespace ledgerdesk {

class LedgerScreen;

// What a book's ledger screen shows: its look, in which each button says
// which handler it runs, and whether the book's ledger opens its help page
// on top (Form32), which then goes whenever the ledger is hidden.
struct LedgerLook {
  Look<LedgerScreen> look;
  bool help;
};
const LedgerLook& LedgerLookOf(Book book);

// The account ledger of either book: one account's journal lines in date
// order with the opening balance and a running balance; the taxed book's
// also the input-tax and output-tax ledgers. It holds every widget either
// book's screen has, under the names the books give them; a book shows
// those its look names.
class LedgerScreen : public BookScreen {
 public:
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"};
  Label Label4{"Label4"};  // the account's name, or the tax ledger's
  Label Label5{"Label5"}, Label6{"Label6"};
  TextBox Text1{"Text1"};  // the account's code
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"}, Command7{"Command7"};
  Grid MSFlexGrid1{"MSFlexGrid1", 2, 8};

  void Form_Load();

  // The buttons' handlers; a book's look says which button runs which.
  void ShowAccount();    // "ＯＫ" / "O　K": the account of the code box
  void ShowInputTax();   // "仮払消費税"
  void ShowOutputTax();  // "仮受消費税"
  void Clear();          // "クリアー"
  void Print();          // "印　刷"
  void BackToMenu();     // "メニュー"
  void ShowSupport();    // the paid-support corner
  void ShowHelp();       // the help page, on top; the ledger stays as it is

 protected:
  LedgerScreen(App& app, std::string name, Book book);

 private:
  const LedgerLayout& Layout() const;

  // The account of the code box, read from the book's state
  // (AccountLedgerListing). A failure shows the handlers' message box and
  // leaves the label and the grid as they were.
  void ListAccount(const TextBox& code, Label& name, Grid& grid);

  // An input-tax or output-tax ledger (taxed book, TaxLedgerListing), with
  // the same failure handling.
  void ListTaxLedger(TaxLedger ledger, Label& name, Grid& grid);

  void ClearListing(Grid& grid, TextBox& code, Label& name);

  // Title and every grid row, after the printer dialog is confirmed.
  void PrintListing(const Grid& grid);

  // Shows a listing and keeps the name it gives, if any.
  void ShowListing(LedgerListing listing, Label& name, Grid& grid);

  // The name of the account or tax ledger listed, as the last listing gave
  // it ("" as the screen starts and after "クリアー"): what the printed
  // title names, as the name label shows it.
  std::string listedName_;
};

}  // namespace ledgerdesk
