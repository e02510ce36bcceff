#include "app/screen.h"

#include <new>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/number_text.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

// A screen whose handlers read a typed number into a grid cell: one reads
// the right column, one a column the grid does not have.
struct TrapScreen : Screen {
  explicit TrapScreen(App& app) : Screen(app, "Form97", std::nullopt) {}

  void Command1_Click() {
    Guarded([this] { MSFlexGrid1.setTextMatrix(1, 1, std::to_string(ToInt16(Text1.Text()))); });
  }
  void Command2_Click() {
    Guarded([this] { MSFlexGrid1.setTextMatrix(1, 2, std::to_string(ToInt16(Text1.Text()))); });
  }
  void Command3_Click() {
    ReportingSystemErrors([this] { MSFlexGrid1.setTextMatrix(1, 2, Text1.Text()); });
  }
  // Memory runs out in the middle of a handler.
  void Command4_Click() {
    Guarded([] { throw std::bad_alloc(); });
  }
  void Command5_Click() {
    ReportingSystemErrors([] { throw std::bad_alloc(); });
  }

  TextBox Text1{"Text1"};
  Grid MSFlexGrid1{"MSFlexGrid1", 2, 2};
};

class ErrorTraps : public testing::AppTest {
 protected:
  TrapScreen& screen = app.screen<TrapScreen>();
};

TEST_F(ErrorTraps, InputThatIsNoNumberOrOutOfRangeShowsTheInputMessage) {
  for (const char* typed : {"40000", "abc"}) {
    screen.Text1.setText(typed);
    screen.Command1_Click();
    EXPECT_EQ(screen.MSFlexGrid1.TextMatrix(1, 1), "") << typed;
  }
  ASSERT_EQ(desktop.Messages().size(), 2u);
  EXPECT_EQ(desktop.Messages()[0].text, kInputErrorMessage);
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);

  screen.Text1.setText("12");
  screen.Command1_Click();
  EXPECT_EQ(screen.MSFlexGrid1.TextMatrix(1, 1), "12");
  EXPECT_EQ(desktop.Messages().size(), 2u);
}

TEST_F(ErrorTraps, AWrongCellAddressPassesEveryTrapAndShowsNoMessage) {
  screen.Text1.setText("12");
  EXPECT_THROW(screen.Command2_Click(), ProgrammingError);
  EXPECT_THROW(screen.Command3_Click(), ProgrammingError);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(ErrorTraps, MemoryRunningOutIsToldAsSuchNotAsAnInputMistake) {
  screen.Command4_Click();
  screen.Command5_Click();
  ASSERT_EQ(desktop.Messages().size(), 2u);
  for (const auto& message : desktop.Messages()) {
    EXPECT_EQ(message.text, kOutOfMemoryMessage);
    EXPECT_EQ(message.title, kProductTitle);
  }
}

}  // namespace
}  // namespace ledgerdesk
