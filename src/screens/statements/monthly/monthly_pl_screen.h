#pragma once

#include <array>
#include <string>

#include "books/book.h"
#include "common/month_day.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "statements/monthly/monthly_pl_look.h"
#include "statements/monthly_pl.h"
#include "statements/shared/statement_screen.h"
#include "statements/statement_parts.h"

namespace ledgerdesk {

// The monthly profit and loss of either book: the statement year to date up
// to the end of the month whose button is pressed, in a book that keeps tax
// its taxable sides net of tax. Each book draws it its own way
// (MonthlyPLLookOf) and names it its own way (Form5, Form29, below).
class MonthlyPLScreen : public StatementScreen {
 public:
  Label Label1{"Label1"}, Label2{"Label2"};
  TextBox Text1{"Text1"};
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"}, Command7{"Command7"},
      Command8{"Command8"}, Command9{"Command9"}, Command10{"Command10"}, Command11{"Command11"},
      Command12{"Command12"};
  // The month buttons, January first.
  static constexpr std::array<CommandButton MonthlyPLScreen::*, kMonthsInYear> kMonthButtons = {
      &MonthlyPLScreen::Command1, &MonthlyPLScreen::Command2,  &MonthlyPLScreen::Command3,
      &MonthlyPLScreen::Command4, &MonthlyPLScreen::Command5,  &MonthlyPLScreen::Command6,
      &MonthlyPLScreen::Command7, &MonthlyPLScreen::Command8,  &MonthlyPLScreen::Command9,
      &MonthlyPLScreen::Command10, &MonthlyPLScreen::Command11, &MonthlyPLScreen::Command12};
  // The MonthlyPLGrid: lines 1-24 with code, name, in a book that keeps tax
  // the tax class (hidden), and amount.
  // It shows the book's monthly profit and loss (StatementsState::monthlyPL).
  Grid MSFlexGrid1{"MSFlexGrid1", app_.statements(book_).monthlyPL};
  CommandButton Command14{"Command14"};
  // What the books name apart: the label that names the month whose balance
  // sheet comes next (the plain book's Label4, the taxed book's Label3) and
  // the print button (Command15, Command13).
  Label Label3{"Label3"}, Label4{"Label4"};
  CommandButton Command13{"Command13"}, Command15{"Command15"};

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
  Label& MonthLabel() { return this->*look_.monthLabel; }

 protected:
  MonthlyPLScreen(App& app, std::string name, Book book);

 private:
  const MonthlyPLLayout& layout_;
  const MonthlyPLLook& look_;
};

// The plain book's monthly profit and loss.
class Form5 final : public MonthlyPLScreen {
 public:
  explicit Form5(App& app) : MonthlyPLScreen(app, "Form5", Book::Plain) {}
};

// The taxed book's monthly profit and loss.
class Form29 final : public MonthlyPLScreen {
 public:
  explicit Form29(App& app) : MonthlyPLScreen(app, "Form29", Book::Taxed) {}
};

}  // namespace ledgerdesk
