#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "books/book.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/place.h"
#include "statements/annual/annual_statement_screen.h"
#include "statements/annual_grids.h"
#include "statements/shared/named_places.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

// How one book's annual profit-and-loss screen looks: the window's inner
// area, each widget's place in twips (a widget the book does not show has
// none) and the wording of the hint at the balance-sheet button.
struct AnnualPLLook {
  InnerArea area;
  std::vector<NamedPlace> places;
  std::string_view balanceSheetHint;
};

const AnnualPLLook& AnnualPLLookOf(Book book);

// A book's annual profit and loss: the year's figures (the taxed book's net
// of consumption tax), the blue-form special deduction, the way on to the
// balance sheet, printing; the plain book's also the support corner.
class AnnualPLScreen : public AnnualStatementScreen {
  // Made first, so that the widgets below take their captions from it.
  const AnnualPLLook& look_;

 public:
  AnnualPLScreen(App& app, std::string name, Book book);

  Label Label1{"Label1", "年次損益計算書"};
  Label Label2{"Label2", "不動産所得用（税務申告と同じ名称を使用）"};
  Label Label4{"Label4", "金額表示"};
  CommandButton Command1{"Command1", "Ｏ  Ｋ"};
  Label Label3{"Label3",
               "青色申告特別控除額を選択してください。  ６５万円・１０万円 どちらかを選択。"};
  ListBox List1{"List1"};
  Label Label5{"Label5", std::string(look_.balanceSheetHint)};
  CommandButton Command2{"Command2", "Ｏ　Ｋ"};
  CommandButton Command3{"Command3", "印　刷"};
  CommandButton Command5{"Command5", "申告・相談サポート窓口"};
  // The AnnualPLGrid: lines 1-24 with code, name, (taxed: the hidden tax
  // class) and amount.
  Grid MSFlexGrid1{"MSFlexGrid1", kAnnualPLRows, StatementPartsOf(book_).annualPL.Cols()};

  void Form_Load();
  void Command1_Click();  // lines 1-21 from the year's journal
  void List1_Click();     // lines 22-23: the special deduction
  void Command2_Click();  // on to the balance sheet
  void Command3_Click();  // print
  void Command5_Click();  // support corner

 private:
  const AnnualPLLayout& Sheet() const { return StatementPartsOf(book_).annualPL; }
};

}  // namespace ledgerdesk
