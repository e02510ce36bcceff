#include "app/screen.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/number_text.h"
#include "controls/controls.h"
#include "controls/grid.h"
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

  // Both traps over any body; Guarded with a message and title of its own.
  bool GuardedAsForm97(const std::function<void()>& body) {
    return Guarded(body, "Form97で入力を確かめてください。", "Form97");
  }
  bool Reporting(const std::function<void()>& body) { return ReportingSystemErrors(body); }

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

// A handler that reports the system's errors tells them in the words of the
// table of system texts: no library's English reaches the message box.
TEST(ErrorMessageOf, GivesNoStandardLibraryText) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string message;
  };
  const std::filesystem::path file = "/home/yamada/hinoki/data03b2.txt";
  const std::vector<Case> cases = {
      {"a file's own message", [] { throw FileError("ファイル「x」を読み込めませんでした。"); },
       "ファイル「x」を読み込めませんでした。"},
      {"the printer's", [] { throw PrinterError("印刷を開始できませんでした。"); },
       "印刷を開始できませんでした。"},
      {"a file system error",
       [&] {
         throw std::filesystem::filesystem_error(
             "status", file, std::make_error_code(std::errc::too_many_symbolic_link_levels));
       },
       "ファイル「" + file.string() + "」を扱えませんでした。\nリンクが循環しています。"},
      {"a system error", [] { throw std::system_error(ENXIO, std::generic_category(), "open"); },
       "通常のファイルではありません。"},
      {"memory", [] { throw std::bad_alloc(); }, std::string(kOutOfMemoryMessage)},
      {"any other", [] { throw std::out_of_range("vector::at"); }, std::string(kInputErrorMessage)},
      {"the program's own English", [] { throw OverflowError("yen total out of range"); },
       std::string(kInputErrorMessage)},
  };
  for (const Case& c : cases) {
    try {
      c.fail();
    } catch (const std::exception& error) {
      EXPECT_EQ(ErrorMessageOf(error), c.message) << c.what;
    }
  }
}

// Each kind of error as each trap tells it: Guarded in the error's own words
// only for a file and for the taxed rate, else in its handler's message,
// under its handler's title; ReportingSystemErrors as ErrorMessageOf says it,
// under the product's title. Memory running out is told alike by both.
TEST_F(ErrorTraps, EachTrapTellsEachKindOfErrorInItsOwnWords) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string guarded;
    std::string guardedTitle;
    std::string reported;
  };
  const std::string handlerMessage = "Form97で入力を確かめてください。";
  const std::string fileText = "ファイル「x」を読み込めませんでした。";
  const std::vector<Case> cases = {
      {"a file", [&] { throw FileError(fileText); }, fileText, "Form97", fileText},
      {"a file stored but not confirmed", [&] { throw UnconfirmedWriteError(fileText); }, fileText,
       "Form97", fileText},
      {"the taxed rate", [] { throw TaxRateNotSetError("no rate"); },
       std::string(kTaxRateNotSetMessage), "Form97", std::string(kTaxRateNotSetMessage)},
      {"the printer", [] { throw PrinterError("印刷を開始できませんでした。"); }, handlerMessage,
       "Form97", "印刷を開始できませんでした。"},
      {"the system", [] { throw std::system_error(ENXIO, std::generic_category(), "open"); },
       handlerMessage, "Form97", "通常のファイルではありません。"},
      {"a number", [] { throw OverflowError("yen total out of range"); }, handlerMessage, "Form97",
       std::string(kInputErrorMessage)},
      {"the library", [] { throw std::out_of_range("vector::at"); }, handlerMessage, "Form97",
       std::string(kInputErrorMessage)},
      {"memory", [] { throw std::bad_alloc(); }, std::string(kOutOfMemoryMessage),
       std::string(kProductTitle), std::string(kOutOfMemoryMessage)},
  };
  for (const Case& c : cases) {
    const std::size_t before = desktop.Messages().size();
    EXPECT_FALSE(screen.GuardedAsForm97(c.fail)) << c.what;
    EXPECT_FALSE(screen.Reporting(c.fail)) << c.what;
    ASSERT_EQ(desktop.Messages().size(), before + 2) << c.what;
    EXPECT_EQ(desktop.Messages()[before].text, c.guarded) << c.what;
    EXPECT_EQ(desktop.Messages()[before].title, c.guardedTitle) << c.what;
    EXPECT_EQ(desktop.Messages()[before + 1].text, c.reported) << c.what;
    EXPECT_EQ(desktop.Messages()[before + 1].title, kProductTitle) << c.what;
  }
  const std::size_t told = desktop.Messages().size();
  EXPECT_TRUE(screen.GuardedAsForm97([] {}));
  EXPECT_TRUE(screen.Reporting([] {}));
  EXPECT_EQ(desktop.Messages().size(), told);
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
