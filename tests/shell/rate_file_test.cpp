/*
 * Tests the rate box of the Form19 menu. Command6 must write the box's text to data03zei.txt as a
 * single CR LF line that replaces the file's earlier lines, with no change to the box and no
 * message. When the data folder is gone, it must show one message naming the file and leave the
 * box, the screen and the folder as they were.
 */
#include <string>

#include <gtest/gtest.h>

#include "shell/form19.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

struct TypedRate {
  const char* name;
  const char* typed;
  const char* bytes;  // the file's bytes in code page 932
};

// Names each parameter in gtest output by its name field.
void PrintTo(const TypedRate& rate, std::ostream* out) { *out << rate.name; }

class RateFile : public testing::AppTest, public ::testing::WithParamInterface<TypedRate> {};

TEST_P(RateFile, StoresTheBoxExactlyAsTyped) {
  // The file starts with two lines, so the expected bytes prove the write replaces the whole file,
  // not just its first line.
  data.Write("data03zei.txt", "5\r\nold second line\r\n");
  Form19& menu = app.screen<Form19>();
  menu.Text1.setText(GetParam().typed);
  menu.Command6.Click();
  EXPECT_EQ(data.Bytes("data03zei.txt"), GetParam().bytes);
  EXPECT_EQ(menu.Text1.Text(), GetParam().typed);
  EXPECT_TRUE(desktop.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RateFile,
    ::testing::Values(TypedRate{"Whole", "8", "8\r\n"}, TypedRate{"Empty", "", "\r\n"},
                      TypedRate{"AsTyped", " 8.5 %", " 8.5 %\r\n"},
                      TypedRate{"FullWidth", "１０", "\x82\x50\x82\x4f\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

class RateMenu : public testing::AppTest {};

TEST_F(RateMenu, ARateFileThatCannotBeWrittenIsReportedAndTheBoxKeepsItsText) {
  // Removing the data folder makes the write fail.
  data.RemoveFolder();
  Form19& menu = app.screen<Form19>();
  menu.Show();
  menu.Text1.setText("10");
  menu.Command6.Click();
  // Exactly one message is expected, naming the file and carrying the title checked below.
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_NE(desktop.Messages()[0].text.find("data03zei.txt"), std::string::npos);
  EXPECT_EQ(desktop.Messages()[0].title, "ソラミ会計");
  // On failure the box keeps the typed text, the menu stays visible and no file appears.
  EXPECT_EQ(menu.Text1.Text(), "10");
  EXPECT_TRUE(menu.Visible());
  EXPECT_FALSE(data.Exists("data03zei.txt"));
}

}  // namespace
}  // namespace ledgerdesk
