/*
 * Registers two plain-journal entries, opens the ledger from the journal's button and checks that
 * the cash account lists both with a running balance. It then clears the window.
 */
#include "journal/form2.h"
#include "ledger/form3.h"
#include "qt/gui_fixture.h"
#include "shell/form13.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

class LedgerGui : public GuiTest {};

TEST_F(LedgerGui, ListsAnAccountTypedIntoTheJournalWithItsBalance) {
  auto& journal = OpenPlainJournal();
  ASSERT_TRUE(Shown(journal));
  RegisterPlainEntry(journal, QStringLiteral("0120"), QStringLiteral("760"), QStringLiteral("100"),
                     QStringLiteral("3000"), QStringLiteral("鍵交換"));
  RegisterPlainEntry(journal, QStringLiteral("0110"), QStringLiteral("100"), QStringLiteral("700"),
                     QStringLiteral("50000"), QStringLiteral("一月分家賃"));

  // The ledger replaces the journal window rather than opening beside it.
  Click(journal, "Command5");  // "画面元帳"
  auto& ledger = app.screen<Form3>();
  ASSERT_TRUE(Shown(ledger));
  EXPECT_FALSE(Shown(journal));
  Type(ledger, "Text1", QStringLiteral("100"));
  Click(ledger, "Command1");

  EXPECT_EQ(LabelText(ledger, "Label4"), QStringLiteral("現金"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 1, 3), QStringLiteral("開始残高"));
  // Rows follow the dates 0110 and 0120, not the order typed. The running balance goes 50,000
  // received, then 50,000 − 3,000 = 47,000.
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 2, 0), QStringLiteral("110"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 2, 2), QStringLiteral("賃貸料"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 2, 4), QStringLiteral("50,000"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 2, 6), QStringLiteral("50,000"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 3, 0), QStringLiteral("120"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 3, 2), QStringLiteral("修繕費"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 3, 5), QStringLiteral("3,000"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 3, 6), QStringLiteral("47,000"));
  EXPECT_TRUE(desktop.messages.empty());

  // "クリアー" empties the window's grid again.
  Click(ledger, "Command3");
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 0, 1), QStringLiteral("伝票NO"));
  EXPECT_EQ(Cell(ledger, "MSFlexGrid1", 1, 3), QString());
  EXPECT_EQ(Find<QLineEdit>(ledger, "Text1")->text(), QString());
}

}  // namespace
}  // namespace ledgerdesk::testing
