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

#include "common/error_words.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "platform/answering.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

// A screen whose handlers read a typed number into a grid cell, each through
// an operation that answers (Answering) and shown as a screen shows every
// answer (Told): one reads the right column, one a column the grid does not
// have.
struct TrapScreen : Screen {
  explicit TrapScreen(App& app) : Screen(app, "Form97", std::nullopt) {}

  void Command1_Click() {
    Told(Answering(
        [this] { MSFlexGrid1.setTextMatrix(1, 1, std::to_string(ToInt16(Text1.Text()))); }));
  }
  void Command2_Click() {
    Told(Answering(
        [this] { MSFlexGrid1.setTextMatrix(1, 2, std::to_string(ToInt16(Text1.Text()))); }));
  }
  // Memory runs out in the middle of an operation.
  void Command4_Click() {
    Told(Answering([] { throw std::bad_alloc(); }));
  }

  // An operation over any body, in words of its own for the input, as the
  // screen shows it.
  bool ToldAsForm97(const std::function<void()>& body) {
    return Told(Answering(body, "Form97で入力を確かめてください。"));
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
  EXPECT_THROW(screen.ToldAsForm97([] { throw ProgrammingError("no column 2"); }),
               ProgrammingError);
  EXPECT_TRUE(desktop.Messages().empty());
}

// The words of an error in the table of system texts and the program's own
// words: no library's English reaches the message box.
TEST(WordsOf, GivesNoStandardLibraryText) {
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
      EXPECT_EQ(WordsOf(error), c.message) << c.what;
    }
  }
}

// Each kind of error as an operation answers it and its screen shows it: in
// the error's own words for a file, the printer, the system and memory
// (failed), where it is set for the taxed rate, else in the operation's
// words for the input (refused); always under the product's title.
TEST_F(ErrorTraps, EachKindOfErrorIsAnsweredAndToldInItsOwnWords) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string told;
    AnswerKind kind;
  };
  const std::string operationWords = "Form97で入力を確かめてください。";
  const std::string fileText = "ファイル「x」を読み込めませんでした。";
  const std::vector<Case> cases = {
      {"a file", [&] { throw FileError(fileText); }, fileText, AnswerKind::Failed},
      {"a file stored but not confirmed", [&] { throw UnconfirmedWriteError(fileText); },
       fileText, AnswerKind::Failed},
      {"the taxed rate", [] { throw TaxRateNotSetError("no rate"); },
       std::string(kTaxRateNotSetMessage), AnswerKind::Refused},
      {"the printer", [] { throw PrinterError("印刷を開始できませんでした。"); },
       "印刷を開始できませんでした。", AnswerKind::Failed},
      {"the system", [] { throw std::system_error(ENXIO, std::generic_category(), "open"); },
       "通常のファイルではありません。", AnswerKind::Failed},
      {"a number", [] { throw OverflowError("yen total out of range"); }, operationWords,
       AnswerKind::Refused},
      {"the library", [] { throw std::out_of_range("vector::at"); }, operationWords,
       AnswerKind::Refused},
      {"memory", [] { throw std::bad_alloc(); }, std::string(kOutOfMemoryMessage),
       AnswerKind::Failed},
  };
  for (const Case& c : cases) {
    const Answer<> answer = Answering(c.fail, operationWords);
    EXPECT_EQ(answer.Kind(), c.kind) << c.what;
    const std::size_t before = desktop.Messages().size();
    EXPECT_FALSE(screen.ToldAsForm97(c.fail)) << c.what;
    ASSERT_EQ(desktop.Messages().size(), before + 1) << c.what;
    EXPECT_EQ(desktop.Messages()[before].text, c.told) << c.what;
    EXPECT_EQ(desktop.Messages()[before].title, kProductTitle) << c.what;
  }
  const std::size_t told = desktop.Messages().size();
  EXPECT_TRUE(screen.ToldAsForm97([] {}));
  EXPECT_EQ(desktop.Messages().size(), told);
}

TEST_F(ErrorTraps, MemoryRunningOutIsToldAsSuchNotAsAnInputMistake) {
  screen.Command4_Click();
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].text, kOutOfMemoryMessage);
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
}

// An operation's result is the screen's once it was done; one that was not
// done has none, and asking for it is the program's fault.
TEST(Answers, CarryTheResultOnlyWhenDone) {
  const Answer<int> done = Answering([] { return 5; });
  EXPECT_EQ(done.Kind(), AnswerKind::Done);
  EXPECT_EQ(*done, 5);
  EXPECT_EQ(done.Words(), "");
  const Answer<int> told = Answer<int>::DoneButTold(7, "保存しました。");
  EXPECT_TRUE(told.IsDone());
  EXPECT_EQ(*told, 7);
  const Answer<int> refused = Answering([]() -> int { throw NotANumberError("abc"); });
  EXPECT_FALSE(refused.IsDone());
  EXPECT_EQ(refused.Words(), kInputErrorMessage);
  EXPECT_THROW(static_cast<void>(*refused), ProgrammingError);
  const Answer<> passedOn = Answer<>::NotDone(refused);
  EXPECT_EQ(passedOn.Kind(), AnswerKind::Refused);
  EXPECT_EQ(passedOn.Words(), kInputErrorMessage);
  EXPECT_THROW(static_cast<void>(Answer<>::NotDone(told)), ProgrammingError);
}

}  // namespace
}  // namespace ledgerdesk
