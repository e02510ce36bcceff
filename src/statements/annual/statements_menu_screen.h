#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/screen.h"
#include "books/book.h"
#include "platform/controls.h"
#include "platform/place.h"
#include "statements/shared/named_places.h"

namespace ledgerdesk {

// How one book's statements menu looks: the window's colour and inner area,
// each widget's place in twips (a widget the book does not show has none),
// the caption of the three OK buttons and the month-by-month row's label.
struct StatementsMenuLook {
  unsigned backColor;
  InnerArea area;
  std::vector<NamedPlace> places;
  std::string_view okCaption;
  std::string_view trendCaption;
};

const StatementsMenuLook& StatementsMenuLookOf(Book book);

// A book's statements menu: prepares and opens the annual, monthly and
// month-by-month statements; the plain book's also the paid-support corner.
class StatementsMenuScreen : public Screen {
  // Made first, so that the widgets below take their captions from it.
  const Book book_;
  const StatementsMenuLook& look_;

 public:
  StatementsMenuScreen(App& app, std::string name, Book book);

  Label Label1{"Label1", "損益計算書"};
  Label Label2{"Label2", "貸借対照表"};
  Label Label3{"Label3", "年次損益計算書"};
  Label Label4{"Label4", "年次貸借対照表"};
  CommandButton Command1{"Command1", std::string(look_.okCaption)};
  Label Label5{"Label5", "月次損益計算書"};
  Label Label6{"Label6", "月次貸借対照表"};
  CommandButton Command2{"Command2", std::string(look_.okCaption)};
  Label Label7{"Label7", std::string(look_.trendCaption)};
  CommandButton Command3{"Command3", std::string(look_.okCaption)};
  CommandButton Command5{"Command5", "申告・相談有料サポート窓口"};

  void Command1_Click();  // annual statements
  void Command2_Click();  // monthly statements
  void Command3_Click();  // month-by-month table
  void Command5_Click();  // paid-support corner
};

}  // namespace ledgerdesk
