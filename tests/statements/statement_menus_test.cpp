/*
 * Checks the two statements menus, plain and taxed, against the captions they show and against
 * what showing them leaves behind. TextRows rebuilds the visible layout by ordering the placed
 * widgets by top edge, then left edge, and starting a new row at each new top, so the expected
 * Rows of each Menu read like the screen itself. Each Menu carries the getter the tests call on
 * the fixture's App to reach its screen.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "statements/annual/form26.h"
#include "statements/annual/form9.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each row of the screen as the texts of its widgets, left to right: the
// widgets whose places share a top edge form a row.
Rows TextRows(const Form& form) {
  std::vector<Form::Placed> places(form.Places().begin(), form.Places().end());
  // A stable sort keeps widgets that share both top and left in the order Places lists them.
  std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
    return std::pair(a.place.top, a.place.left) < std::pair(b.place.top, b.place.left);
  });
  Rows rows;
  std::optional<int> top;
  for (const Form::Placed& placed : places) {
    // top starts empty, so the first widget always opens a row; a widget that is neither label nor
    // button still opens a row at a new top, and that row then stays empty.
    if (placed.place.top != top) rows.emplace_back();
    top = placed.place.top;
    if (const auto* label = dynamic_cast<const Label*>(placed.widget)) {
      rows.back().push_back(label->Caption());
    }
    if (const auto* button = dynamic_cast<const CommandButton*>(placed.widget)) {
      rows.back().push_back(button->Caption());
    }
  }
  return rows;
}

// name labels the test run; rows is the expected caption table, top row first.
struct Menu {
  const char* name;
  std::function<Form&(App&)> screen;
  Rows rows;
};

void PrintTo(const Menu& menu, std::ostream* out) { *out << menu.name; }

class StatementsMenu : public testing::AppTest, public ::testing::WithParamInterface<Menu> {};

TEST_P(StatementsMenu, OffersTheThreeStatementsRowByRow) {
  EXPECT_EQ(TextRows(GetParam().screen(app)), GetParam().rows);
}

// Showing a statements menu reads and writes nothing and creates nothing else.
TEST_P(StatementsMenu, ShowingItTouchesNothingElse) {
  GetParam().screen(app).Show();
  // One screen means showing the menu opened no statement screen alongside it.
  EXPECT_EQ(app.Screens().size(), 1u);
  // An empty data folder means no account, journal or rate file was written.
  EXPECT_TRUE(std::filesystem::is_empty(data.Folder()));
}

INSTANTIATE_TEST_SUITE_P(
    Books, StatementsMenu,
    ::testing::Values(
        Menu{"Plain",
             [](App& a) -> Form& { return a.screen<Form9>(); },
             {{"損益計算書", "貸借対照表"},
              {"年次損益計算書", "年次貸借対照表", "ＯＫ"},
              {"月次損益計算書", "月次貸借対照表", "ＯＫ"},
              {"月次推移損益計算書*****************", "ＯＫ"},
              {"申告・相談有料サポート窓口"}}},
        Menu{"Taxed",
             [](App& a) -> Form& { return a.screen<Form26>(); },
             {{"損益計算書", "貸借対照表"},
              {"年次損益計算書", "年次貸借対照表", "O　K"},
              {"月次損益計算書", "月次貸借対照表", "O　K"},
              {"月次推移損益計算書  **********", "O　K"}}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ledgerdesk
