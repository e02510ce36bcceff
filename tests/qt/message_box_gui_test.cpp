// Every message box and question parts its lines between phrases only, as
// the notice boxes do: never inside a word ("…ソラ / ミ会計が使用中です"),
// every line whole inside the box, the box whole on the screen.

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <set>
#include <string>

#include "common/errors.h"
#include "platform/line_breaks.h"
#include "qt/gui_fixture.h"
#include "qt/qt_desktop.h"
#include "qt/screen_window.h"
#include "setup/pl_accounts_screen.h"

namespace ledgerdesk::testing {
namespace {

// What a box showed while it was open.
struct LaidOutBox {
  bool seen = false;
  QString title;
  QStringList lines;      // as laid out on the screen
  QStringList cut;        // lines wider than the room the label gives them
  bool wholeOnTheScreen = false;
  QStringList buttons;
};

// The lines a message box's label shows, laid out as the label lays out its
// plain text: at the label's width where it wraps, at its line feeds alone
// where it does not.
QStringList LaidOutLines(const QLabel& label, QStringList& cut) {
  QString text = label.text();
  text.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(text, label.font());
  QTextOption option;
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const qreal room = label.contentsRect().width();
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(room);
    QString shown = text.mid(line.textStart(), line.textLength());
    shown.remove(QChar::LineSeparator);
    lines << shown;
    if (line.naturalTextWidth() > room) cut << shown;
  }
  layout.endLayout();
  return lines;
}

// Reads the next message box once it is open, then answers it with the
// button `answer` ("はい"), or its OK.
void LayOutNextBoxThenAnswer(LaidOutBox& seen, QString answer = {}, int triesLeft = 500) {
  QTimer::singleShot(10, [&seen, answer, triesLeft] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      if (triesLeft > 0) {
        LayOutNextBoxThenAnswer(seen, answer, triesLeft - 1);
      } else {
        ADD_FAILURE() << "no message box opened";
      }
      return;
    }
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    seen.seen = label != nullptr;
    seen.title = box->windowTitle();
    if (label != nullptr) seen.lines = LaidOutLines(*label, seen.cut);
    seen.wholeOnTheScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << button->text();
      if (button->text() == answer) pressed = button;
    }
    if (const QString folder = qEnvironmentVariable("LEDGERDESK_SCREENSHOTS"); !folder.isEmpty()) {
      box->grab().save(QDir(folder).filePath(QStringLiteral("message-box.png")));
    }
    if (pressed != nullptr) {
      pressed->click();
    } else {
      box->accept();
    }
  });
}

// Where the text may go on to a new line: the start of each phrase after
// the first, as QString indexes.
std::set<qsizetype> PhraseStarts(const QString& text) {
  std::set<qsizetype> starts;
  qsizetype at = 0;
  for (const std::string& phrase : PhrasesOf(text.toStdString())) {
    starts.insert(at);
    at += QString::fromStdString(phrase).size();
  }
  return starts;
}

// Each shown line found in the message in turn; a line that begins inside
// a phrase is told.
void ExpectBrokenBetweenPhrases(const QString& message, const LaidOutBox& seen) {
  ASSERT_TRUE(seen.seen);
  EXPECT_GT(seen.lines.size(), 2) << "the message is not long enough to show anything";
  const std::set<qsizetype> starts = PhraseStarts(message);
  qsizetype at = 0;
  for (const QString& line : seen.lines) {
    const QString words = line.trimmed();
    if (words.isEmpty()) continue;
    const qsizetype found = message.indexOf(words, at);
    ASSERT_NE(found, -1) << "a line not in the message: " << line.toStdString();
    EXPECT_TRUE(message.mid(at, found - at).trimmed().isEmpty())
        << "lost before " << line.toStdString();
    EXPECT_TRUE(starts.contains(found))
        << "the line \"" << line.toStdString() << "\" begins inside a word";
    at = found + words.size();
  }
  EXPECT_TRUE(message.mid(at).trimmed().isEmpty()) << "lost at the end";
  EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(u'/').toStdString();
  EXPECT_TRUE(seen.wholeOnTheScreen);
  EXPECT_EQ(seen.title, QStringLiteral("ソラミ会計"));
}

class MessageBoxGui : public GuiTest {};

TEST_F(MessageBoxGui, EveryBoxAndQuestionBreaksItsLinesBetweenPhrasesOnly) {
  // A folder whose name alone is longer than a line. Written out, not made
  // from the test's temporary folder, so that the message is the same
  // wherever the temporary folders are.
  const std::string folder =
      "/home/yamada-hanako/ledger/the-landlords-own-home-folder-for-bookkeeping/hinoki";
  qt::QtDesktop real(data.Root(), data.Folder());
  struct Case {
    const char* name;
    std::string message;
    // Shows the box with the message; true where it asks and was answered "はい".
    std::function<bool(const std::string&)> show;
  };
  const Case cases[] = {
      {"a message",
       "データフォルダー「" + folder +
           "」は、もう一つ起動しているソラミ会計が使用中です。\n"
           "そちらを終了してから起動してください。",
       [&real](const std::string& text) {
         real.MsgBox(text, "ソラミ会計");
         return false;
       }},
      {"the question before leaving a table unstored",
       "ファイル「" + folder +
           "/data03p.txt」は、保存すると内容の一部が失われるため、保存しませんでした。\n" +
           std::string(kLeaveUnstoredQuestion),
       [&real](const std::string& text) { return real.AskYesNo(text, "ソラミ会計"); }},
      {"an error no handler caught",
       "ファイル「" + folder +
           "/data03p2.txt」は、保存すると内容の一部が失われるため、保存しませんでした。\n"
           "・2行目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。"
           "保存すると「?」に変わり、元に戻せなくなります。",
       [](const std::string& text) {
         qt::RunHandler(nullptr, [&text] { throw FileError(text); });
         return false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaidOutBox seen;
    LayOutNextBoxThenAnswer(seen, QStringLiteral("はい"));
    const bool yes = c.show(c.message);
    ExpectBrokenBetweenPhrases(QString::fromStdString(c.message), seen);
    if (seen.buttons.size() > 1) {
      EXPECT_EQ(seen.buttons.join(u'/'), QStringLiteral("はい/いいえ"));
      EXPECT_TRUE(yes);
    }
  }
}

TEST_F(MessageBoxGui, AQuestionClosedWithoutAnAnswerIsNo) {
  qt::QtDesktop real(data.Root(), data.Folder());
  QTimer::singleShot(10, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QTest::keyClick(box, Qt::Key_Escape);
    }
  });
  EXPECT_FALSE(real.AskYesNo("保存せずにメニューへ戻りますか。", "ソラミ会計"));
}

}  // namespace
}  // namespace ledgerdesk::testing
