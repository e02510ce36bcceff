/*
 * Tests App's screen registry: a screen is created on first touch and loaded once, creations are
 * reported in the order they finish, and program paths map into the test data folder.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

struct CountingScreen : Form {
  // Counts Form_Load calls, so the test can see that a screen loads once however often it is
  // touched.
  explicit CountingScreen(App&) : Form("Form98") {}
  void Form_Load() { ++loads; }
  int loads = 0;
};

struct ScreenWithoutLoad : Form {
  // A screen that touches another screen from its constructor, which creates that other screen in
  // the middle of its own construction.
  explicit ScreenWithoutLoad(App& app) : Form("Form99") {
    // touching another screen while being built creates it first
    app.screen<CountingScreen>();
  }
};

class AppScreens : public testing::AppTest {};

TEST_F(AppScreens, CreatesOnFirstTouchLoadsOnceAndKeepsTheOrder) {
  EXPECT_EQ(app.existing<CountingScreen>(), nullptr);
  std::vector<std::string> created;
  app.OnScreenCreated([&](Form& form) { created.push_back(form.Name()); });
  auto& first = app.screen<ScreenWithoutLoad>();
  auto& counting = app.screen<CountingScreen>();
  EXPECT_EQ(&app.screen<ScreenWithoutLoad>(), &first);
  EXPECT_EQ(counting.loads, 1);
  // The nested CountingScreen finishes first, so it is reported before the screen whose
  // constructor touched it.
  EXPECT_EQ(created, (std::vector<std::string>{"Form98", "Form99"}));
  EXPECT_EQ(app.Screens().size(), 2u);
  EXPECT_FALSE(first.Visible());
}

TEST_F(AppScreens, ProgramPathsLandInTheDataFolder) {
  // Only the file name of the program's fixed path is kept; it is resolved inside the data folder.
  EXPECT_EQ(app.Path("c:\\hinoki\\data03c.txt"), data.Path("data03c.txt"));
}

}  // namespace
}  // namespace ledgerdesk
