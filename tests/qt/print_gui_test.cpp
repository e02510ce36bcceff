#include <QPrinter>
#include <fstream>
#include <iterator>

#include "qt/gui_fixture.h"
#include "setup/form6.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

class PrintGui : public GuiTest {};

TEST_F(PrintGui, PrintsTheOpeningBalanceSheetToAPdfFile) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();

  const auto pdf = data.Root() / "opening.pdf";
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  desktop.printer().setOutputFileName(QString::fromStdString(pdf.string()));
  desktop.printerAnswers.push_back(true);
  Click(table, "Command7");

  EXPECT_EQ(desktop.printerDialogsAnswered, 1);
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_GT(bytes.size(), 1000u);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PrintGui, ACancelledDialogWritesNoDocument) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();

  const auto pdf = data.Root() / "cancelled.pdf";
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  desktop.printer().setOutputFileName(QString::fromStdString(pdf.string()));
  desktop.printerAnswers.push_back(false);
  Click(table, "Command7");

  EXPECT_EQ(desktop.printerDialogsAnswered, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(Shown(table));
}

}  // namespace
}  // namespace ledgerdesk::testing
