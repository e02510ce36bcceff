#pragma once

#include "app/screen.h"
#include "controls/controls.h"

namespace ledgerdesk {

// The plain book's support corner: the free documentation, and the way to
// the paid support.
class Form47 : public Screen {
 public:
  explicit Form47(App& app);

  Label Label1{"Label1"};
  TextBox Text1{"Text1"};
  Label Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"}, Label6{"Label6"},
      Label7{"Label7"}, Label8{"Label8"};
  TextBox Text2{"Text2"};
  CommandButton Command1{"Command1"};

  void Command1_Click();
};

}  // namespace ledgerdesk
