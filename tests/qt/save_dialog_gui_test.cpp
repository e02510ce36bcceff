// The save dialog of file creation reads in Japanese whatever the machine's
// language, shows its columns whole, words its file types as the screen does
// and asks before replacing a file under the program's own title.

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "qt/gui_fixture.h"
#include "qt/qt_desktop.h"
#include "setup/setup_screen.h"

namespace ledgerdesk::testing {
namespace {

class SaveDialogGui : public GuiTest {
 protected:
  // Runs `step` on whatever modal window is open, every 20 ms while the
  // dialog runs, until it says it is done; a window still open after a
  // minute is closed, so that a dialog that never gets where the test waits
  // fails the test instead of holding it up.
  static void WhileOpen(QTimer& timer, std::function<bool(QWidget*)> step) {
    QObject::connect(&timer, &QTimer::timeout, [&timer, step = std::move(step), ticks = 0]() mutable {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (++ticks > 3000) {
        modal->close();
      } else if (step(modal)) {
        timer.stop();
      }
    });
    timer.start(20);
  }

  // The file list's row for a file name, once the list has read it.
  static QModelIndex RowOf(const QTreeView& list, const QString& name) {
    const QAbstractItemModel* model = list.model();
    for (int row = 0; row < model->rowCount(list.rootIndex()); ++row) {
      const QModelIndex cell = model->index(row, 0, list.rootIndex());
      if (cell.data().toString() == name) return cell;
    }
    return {};
  }
};

TEST_F(SaveDialogGui, ReadsJapaneseShowsEveryColumnWholeAndAsksUnderTheProgramsTitle) {
  data.Write("data03c.txt", std::string(60000, 'a'));
  const QFileInfo existing(QString::fromStdString(data.Path("data03c.txt").string()));
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  qt::QtDesktop real(data.Root(), data.Folder());

  QStringList types, shown, cut;
  QString sizeText, dateText;
  std::vector<std::pair<QString, QString>> questions;  // title, text
  bool listed = false;
  std::size_t accepting = 99;  // the number of questions when "保存" was last pressed
  QTimer timer;
  WhileOpen(timer, [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      questions.emplace_back(box->windowTitle(), box->text());
      if (const QString folder = qEnvironmentVariable("LEDGERDESK_SCREENSHOTS"); !folder.isEmpty()) {
        box->grab().save(QDir(folder).filePath(QStringLiteral("overwrite-question.png")));
      }
      // "いいえ" first, which leaves the dialog open; then "はい".
      box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
      return false;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) return false;
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || !list->isVisible()) return false;
    const QModelIndex row = RowOf(*list, existing.fileName());
    if (!row.isValid()) return false;  // still reading the folder
    if (!listed) {
      listed = true;
      sizeText = row.siblingAtColumn(1).data().toString();
      dateText = row.siblingAtColumn(3).data().toString();
      const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int col = 0; col < list->model()->columnCount(list->rootIndex()); ++col) {
        if (list->isColumnHidden(col)) continue;
        const QString heading = list->model()->headerData(col, Qt::Horizontal).toString();
        const QString text = row.siblingAtColumn(col).data().toString();
        shown << heading;
        const int room = list->header()->sectionSize(col) - 2 * margin;
        if (list->fontMetrics().horizontalAdvance(text) > room ||
            list->header()->fontMetrics().horizontalAdvance(heading) > room) {
          cut << heading + QStringLiteral(": ") + text;
        }
      }
      auto* typeList = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      for (int i = 0; typeList && i < typeList->count(); ++i) types << typeList->itemText(i);
      // A picture to look at, not to compare: set LEDGERDESK_SCREENSHOTS to a folder.
      if (const QString folder = qEnvironmentVariable("LEDGERDESK_SCREENSHOTS"); !folder.isEmpty()) {
        dialog->grab().save(QDir(folder).filePath(QStringLiteral("save-dialog.png")));
      }
    }
    if (questions.size() >= 2) return true;
    if (accepting == questions.size()) return false;  // asked already
    accepting = questions.size();
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(existing.fileName());
    // Later, from the dialog's own loop: the question it asks runs a loop
    // of its own, in which this timer must tick again.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    return false;
  });
  const auto chosen = real.ShowSaveDialog(std::string(kCreateFileFilter), {});
  timer.stop();

  ASSERT_TRUE(listed) << "the dialog never listed the data folder";
  EXPECT_EQ(types.join(QStringLiteral(" / ")).toStdString(), "テキスト(*.txt) / すべて(*.*)");
  EXPECT_EQ(dateText.toStdString(),
            japanese.toString(existing.lastModified(), QLocale::ShortFormat).toStdString());
  EXPECT_EQ(sizeText.toStdString(),
            japanese.formattedDataSize(existing.size(), 1, QLocale::DataSizeTraditionalFormat)
                .toStdString());
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(" / ")).toStdString() << " in "
                             << shown.join(QStringLiteral(", ")).toStdString();
  ASSERT_EQ(questions.size(), 2u);
  for (const auto& [title, text] : questions) {
    EXPECT_EQ(title.toStdString(), "ソラミ会計");
    EXPECT_TRUE(text.contains(existing.fileName())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("置き換え"))) << text.toStdString();
  }
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QFileInfo(QString::fromStdString(chosen->string())), existing);
}

}  // namespace
}  // namespace ledgerdesk::testing
