// Typed text and file names are shown as written: no label or message box
// reads them as markup.

#include <QMessageBox>
#include <QWindow>
#include <QTimer>
#include <stdexcept>

#include "common/errors.h"

#include "journal/form2.h"
#include "ledger/form3.h"
#include "qt/gui_fixture.h"
#include "qt/screen_window.h"
#include "shell/form13.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

const QString kMarkup = QStringLiteral("<u>修繕</u>費");

// What a message box showed, read while it is open, then closed.
struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  bool seen = false;
};

// Reads the next message box once it is open, and closes it.
void ReadNextBox(SeenBox& seen, int triesLeft = 500) {
  QTimer::singleShot(10, [&seen, triesLeft] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      if (triesLeft > 0) ReadNextBox(seen, triesLeft - 1);
      return;
    }
    seen = {box->windowTitle(), box->text(), box->textFormat(), true};
    box->accept();
  });
}

class PlainTextGui : public GuiTest {};

TEST_F(PlainTextGui, AnAccountNameTypedWithMarkupIsShownAsTyped) {
  // The user's own account 810 (row 12 of the profit-and-loss table).
  std::string accounts;
  for (int code = 700; code < 810; code += 10) accounts += std::to_string(code) + "\r\n";
  data.Write("data03p.txt", accounts + "810\t" + kMarkup.toStdString() + "\r\n");
  auto& journal = OpenPlainJournal();
  RegisterPlainEntry(journal, QStringLiteral("110"), QStringLiteral("100"), QStringLiteral("810"),
                     QStringLiteral("1000"), kMarkup);
  Click(journal, "Command5");  // "画面元帳"
  auto& ledger = app.screen<Form3>();
  ASSERT_TRUE(Shown(ledger));
  Type(ledger, "Text1", QStringLiteral("810"));
  Click(ledger, "Command1");
  ASSERT_TRUE(desktop.messages.empty());

  auto* name = Find<QLabel>(ledger, "Label4");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), kMarkup);
  EXPECT_EQ(name->textFormat(), Qt::PlainText);
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 5), kMarkup);
  EXPECT_EQ(Cell(journal, "MSFlexGrid1", 1, 7), kMarkup);

  // Every label of every window, long fixed texts included.
  for (Form* screen : app.Screens()) {
    for (const QLabel* label : WindowOf(*screen)->findChildren<QLabel*>()) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText)
          << screen->Name() << "." << label->objectName().toStdString();
    }
  }
}

// A set-up screen's title names the file it created, whatever its name.
TEST_F(PlainTextGui, AFileNameInATitleIsShownAsWritten) {
  auto& edition = app.screen<Form17>();
  edition.Show();
  const QString title = QStringLiteral("form4 /tmp/[*]<b>メモ</b>.txt");
  edition.setCaption(title.toStdString());
  ASSERT_NE(WindowOf(edition)->windowHandle(), nullptr);
  EXPECT_EQ(WindowOf(edition)->windowHandle()->title(), title);
}

TEST_F(PlainTextGui, MessageBoxesShowTheirTextAsWrittenUnderTheProductName) {
  qt::QtDesktop realDesktop{data.Root(), data.Folder()};
  SeenBox seen;
  ReadNextBox(seen);
  realDesktop.MsgBox("ファイル「" + kMarkup.toStdString() + ".txt」に書き込めませんでした。",
                     "ソラミ会計");
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.title, QStringLiteral("ソラミ会計"));

  // The last resort for an error no handler caught.
  SeenBox escaped;
  ReadNextBox(escaped);
  qt::RunHandler(nullptr, [] { throw FileError(kMarkup.toStdString()); });
  ASSERT_TRUE(escaped.seen);
  EXPECT_EQ(escaped.format, Qt::PlainText);
  EXPECT_EQ(escaped.text, kMarkup);
  EXPECT_EQ(escaped.title, QStringLiteral("ソラミ会計"));
}

}  // namespace
}  // namespace ledgerdesk::testing
