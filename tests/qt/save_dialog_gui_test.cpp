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
#include <QTreeView>
#include <utility>

#include "qt/gui_fixture.h"
#include "qt/qt_desktop.h"
#include "setup/setup_screen.h"

namespace ledgerdesk::testing {
namespace {

class SaveDialogGui : public GuiTest {
 protected:
  // The file list's row for a file name, once the list has read it.
  static QModelIndex RowOf(const QTreeView& list, const QString& name) {
    const QAbstractItemModel* model = list.model();
    for (int row = 0; row < model->rowCount(list.rootIndex()); ++row) {
      const QModelIndex cell = model->index(row, 0, list.rootIndex());
      if (cell.data().toString() == name) return cell;
    }
    return {};
  }

  // Notes when a file list paints a frame with a file in it. The list takes
  // a new row in over a few turns of the event loop and sizes its columns
  // to their contents only once it has laid the row out: a frame it has
  // painted shows them as the user sees them.
  class RowPainted : public QObject {
   public:
    explicit RowPainted(QString name) : name_(std::move(name)) {
      QApplication::instance()->installEventFilter(this);
    }
    ~RowPainted() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        const auto* list = qobject_cast<QTreeView*>(watched->parent());
        if (list && list->viewport() == watched && RowOf(*list, name_).isValid()) painted = true;
      }
      return false;
    }

    bool painted = false;

   private:
    QString name_;
  };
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
  RowPainted rowPainted(existing.fileName());
  std::size_t accepting = 99;  // the number of questions when "保存" was last pressed
  ModalScript script([&](QWidget* modal) {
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
    if (!row.isValid() || !rowPainted.painted) return false;  // still reading or laying it out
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
    // of its own, in which this script must step again.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    return false;
  }, "the save dialog to show the data folder's file and ask twice before replacing it");
  const auto chosen = real.ShowSaveDialog(std::string(kCreateFileFilter), {});

  ASSERT_TRUE(listed) << "the dialog never showed the data folder's file";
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
