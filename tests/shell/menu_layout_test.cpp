#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/form17.h"
#include "shell/form19.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each row of the screen as its widgets' names, left to right.
Rows NameRows(const Form& form) {
  Rows rows;
  for (const Form::Row& row : form.Layout()) {
    std::vector<std::string> names;
    for (const Widget* widget : row) names.push_back(widget->Name());
    rows.push_back(names);
  }
  return rows;
}

class MenuLayout : public testing::AppTest {};

// Each "O　K" stands at the right end of the row it serves.
TEST_F(MenuLayout, ButtonsStandOnTheRowsTheyServe) {
  EXPECT_EQ(NameRows(app.screen<Form17>()),
            (Rows{{"Label6"},
                  {"Label1"},
                  {"Label2", "Command1"},
                  {"Label4"},
                  {"Label3", "Command2"},
                  {"Command3"},
                  {"Command4"}}));
  EXPECT_EQ(NameRows(app.screen<Form19>()),
            (Rows{{"Label1"},
                  {"Label2"},
                  {"Label7", "Text1", "Label10", "Command6"},
                  {"Label11"},
                  {"Label3", "Command1"},
                  {"Label4", "Command2"},
                  {"Label5", "Command3"},
                  {"Label6", "Command4"},
                  {"Command5"}}));
  EXPECT_EQ(app.screen<Form17>().Label3.Caption(), "消費税対応版 ");
}

}  // namespace
}  // namespace ledgerdesk
