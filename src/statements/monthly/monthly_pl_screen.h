#pragma once

#include <array>
#include <string>

#include "books/book.h"
#include "common/month_day.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "statements/monthly/monthly_pl_look.h"
#include "statements/monthly_pl.h"
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

// The monthly profit and loss of either book: the statement year to date up
// to the end of the month whose button is pressed, in a book that keeps tax
// its taxable sides net of tax. Each book draws it its own way
// (MonthlyPLLookOf) and names it its own way (Form5, Form29, below).
class MonthlyPLScreen : public StatementScreen {
 protected:
  MonthlyPLScreen(App& app, std::string name, Book book);

 private:
  // First, since the widgets below take their captions and sizes from them.
  const Book book_;
  const MonthlyPLLayout& layout_;
  const MonthlyPLLook& look_;

 public:
  Label Label1{"Label1", "月次損益計算書"};
  Label Label2{"Label2", look_.prompt.caption};
  TextBox Text1{"Text1", look_.notice.caption, TextBox::Lines::Multi};
  CommandButton Command1{"Command1", look_.months[0].caption};
  CommandButton Command2{"Command2", look_.months[1].caption};
  CommandButton Command3{"Command3", look_.months[2].caption};
  CommandButton Command4{"Command4", look_.months[3].caption};
  CommandButton Command5{"Command5", look_.months[4].caption};
  CommandButton Command6{"Command6", look_.months[5].caption};
  CommandButton Command7{"Command7", look_.months[6].caption};
  CommandButton Command8{"Command8", look_.months[7].caption};
  CommandButton Command9{"Command9", look_.months[8].caption};
  CommandButton Command10{"Command10", look_.months[9].caption};
  CommandButton Command11{"Command11", look_.months[10].caption};
  CommandButton Command12{"Command12", look_.months[11].caption};
  // The MonthlyPLGrid: lines 1-24 with code, name, in a book that keeps tax
  // the tax class (hidden), and amount.
  Grid MSFlexGrid1{"MSFlexGrid1", 25, static_cast<int>(layout_.columns.size())};
  CommandButton Command14{"Command14", look_.next.caption};

  void Form_Load();
  // "次頁": on to the book's monthly balance sheet.
  void Command14_Click();
  // The print button: prints the statement.
  void PrintButton_Click();
  // A month button: the statement year to date up to the month's end, then
  // the hand-over to the balance sheet. A failure shows the input error box
  // and changes nothing: not the grid, the month label, the slot or the hint.
  void MonthButton_Click(int month);

  // The label that names the balance sheet to open next.
  Label& MonthLabel() { return monthLabel_; }

 protected:
  // The two widgets the books name apart (Label4 or Label3, Command15 or
  // Command13).
  Label monthLabel_{look_.monthLabelName};
  CommandButton printButton_{look_.printName, look_.print.caption};

 private:
  // The month buttons, January first.
  std::array<CommandButton*, kMonthsInYear> monthButtons_{
      &Command1, &Command2, &Command3, &Command4,  &Command5,  &Command6,
      &Command7, &Command8, &Command9, &Command10, &Command11, &Command12};
};

// The plain book's monthly profit and loss.
class Form5 final : public MonthlyPLScreen {
 public:
  explicit Form5(App& app) : MonthlyPLScreen(app, "Form5", Book::Plain) {}
  Label& Label4 = monthLabel_;
  CommandButton& Command15 = printButton_;  // "印刷"
};

// The taxed book's monthly profit and loss.
class Form29 final : public MonthlyPLScreen {
 public:
  explicit Form29(App& app) : MonthlyPLScreen(app, "Form29", Book::Taxed) {}
  Label& Label3 = monthLabel_;
  CommandButton& Command13 = printButton_;  // "印　刷"
};

}  // namespace ledgerdesk
