#include "journal/form2.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

class JournalGui : public GuiTest {};

TEST_F(JournalGui, RegistersALineTypedIntoTheWindow) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& menu = app.screen<Form13>();
  Click(menu, "Command2");
  auto& journal = app.screen<form2>();
  ASSERT_TRUE(Shown(journal));
  EXPECT_EQ(WindowOf(journal)->windowTitle(), QStringLiteral("form2"));

  RegisterPlainEntry(journal, QStringLiteral("0110"), QStringLiteral("100"), QStringLiteral("700"),
                     QStringLiteral("50000"), QStringLiteral("一月分家賃　山田様"));

  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 1), QStringLiteral("110"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 3), QStringLiteral("現金"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 5), QStringLiteral("賃貸料"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 6), QStringLiteral("50,000"));
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 7), QStringLiteral("一月分家賃　山田様"));
  EXPECT_EQ(LabelText(journal, "Label12"), QStringLiteral("2"));
  EXPECT_EQ(Find<QLineEdit>(journal, "Text1")->text(), QString());
  // The caret waits at the start of the date for the next line.
  EXPECT_EQ(WindowOf(journal)->focusWidget(), Find<QLineEdit>(journal, "Text1"));
  EXPECT_EQ(Find<QLineEdit>(journal, "Text1")->cursorPosition(), 0);

  const std::string stored = data.Read("data03c.txt");
  EXPECT_EQ(stored.substr(0, stored.find("\r\n")), "1\t110\t100\t現金\t700\t賃貸料\t50,000\t一月分家賃　山田様");
  EXPECT_EQ(data.Bytes("data03no.txt"), "2\r\n");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(JournalGui, TabRunsThroughTheEntryFieldsToOk) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command2");
  auto& journal = app.screen<form2>();
  const char* order[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Text7", "Command2"};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget* next = Find<QWidget>(journal, order[i - 1])->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName().toStdString(), order[i]) << "after " << order[i - 1];
  }
}

TEST_F(JournalGui, ShowsTheRedMessageForAWrongDate) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  Click(app.screen<Form13>(), "Command2");
  auto& journal = app.screen<form2>();
  Type(journal, "Text1", QStringLiteral("一月"));
  Click(journal, "Command1");
  auto* message = Find<QLabel>(journal, "Label10");
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->text().isEmpty());
  EXPECT_TRUE(message->styleSheet().contains(QStringLiteral("ff0000"), Qt::CaseInsensitive));
  EXPECT_FALSE(data.Exists("data03c.txt"));
}

}  // namespace
}  // namespace ledgerdesk::testing
