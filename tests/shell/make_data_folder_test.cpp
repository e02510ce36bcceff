// The program makes its data folder at start-up when it is missing.

#include "shell/make_data_folder.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "setup/form4.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

class MakeDataFolderTest : public testing::AppTest {};

TEST_F(MakeDataFolderTest, AMissingFolderIsMadeSoTheFirstSaveSucceeds) {
  data.RemoveFolder();
  EXPECT_TRUE(MakeDataFolder(app));
  EXPECT_TRUE(std::filesystem::is_directory(data.Folder()));
  app.screen<Form4>().Text1.setText("山田");
  app.screen<Form4>().Command4.Click();
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(data.Read("data03aa.txt"), "山田\r\n");
}

TEST_F(MakeDataFolderTest, AnExistingFolderKeepsItsFiles) {
  data.Write("data03no.txt", "12\r\n");
  EXPECT_TRUE(MakeDataFolder(app));
  EXPECT_EQ(data.Read("data03no.txt"), "12\r\n");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(MakeDataFolderTest, AFolderThatCannotBeMadeIsReportedInJapaneseFirst) {
  data.RemoveFolder();
  std::ofstream(data.Folder()) << "a file where the folder belongs";
  EXPECT_FALSE(MakeDataFolder(app));
  ASSERT_EQ(desktop.Messages().size(), 1u);
  const std::string& text = desktop.Messages()[0].text;
  const std::string what =
      "データを保存するフォルダー「" + data.Folder().string() + "」を作成できませんでした。\n";
  EXPECT_EQ(text, what + "フォルダーではありません。");
  EXPECT_EQ(desktop.Messages()[0].title, kProductTitle);
}

}  // namespace
}  // namespace ledgerdesk
