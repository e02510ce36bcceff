// The save dialog of file creation reads in Japanese whatever the machine's
// language, shows its columns whole, words its file types as the screen does
// and asks before replacing a file under the program's own title. It names
// the files it lists without opening them, and keeps what it remembers in
// memory, writing no settings file.

#include <QCompleter>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "qt/gui_fixture.h"
#include "qt/opened_files.h"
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

TEST_F(SaveDialogGui, NamesTheFilesItListsWithoutOpeningThem) {
  // Qt tells the type of a file whose name says nothing by reading it; a file
  // that never answers (/proc/kmsg) would hold the program up for good.
  const QString unnamed = QStringLiteral("kakeibo");
  data.WriteBytes(unnamed.toStdString(), "rent 2024-01 120,000\r\n");
  data.Write("data03c.txt", "a");
  const QString folder = CleanPath(data.Folder());
  const QFileInfo ordinary(QDir(folder).filePath(QStringLiteral("data03c.txt")));
  EntriesOpened opened(data.Folder());
  ASSERT_TRUE(opened.Watching());
  qt::QtDesktop real(data.Root(), data.Folder());

  QStringList loaded;
  QObject connections;  // ends the connections to the dialog with the test
  QString ordinaryType;
  QStringList completions;
  int step = 0;
  ModalScript script([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr || !dialog->isVisible()) return false;
    auto* files = dialog->findChild<QFileSystemModel*>();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr || name == nullptr || list == nullptr) return false;
    switch (step) {
      case 0:
        // Every file shown ("すべて"), the file without a type among them.
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
          dialog->selectNameFilter(types->itemText(types->count() - 1));
        }
        // Typed as a user types a path: the box offers what the folder holds.
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &connections,
                         [&](const QString& path) { loaded << QDir::cleanPath(path); });
        TypeInto(*name, folder + QLatin1Char('/'));
        step = 1;
        return false;
      case 1:
        if (!loaded.contains(folder)) return false;
        dialog->setDirectory(folder);
        step = 2;
        return false;
      default: {
        if (!RowOf(*list, unnamed).isValid() || !RowOf(*list, ordinary.fileName()).isValid()) {
          return false;
        }
        // Everything the list shows of every row.
        const QAbstractItemModel* rows = list->model();
        for (int row = 0; row < rows->rowCount(list->rootIndex()); ++row) {
          for (int col = 0; col < rows->columnCount(list->rootIndex()); ++col) {
            const QModelIndex cell = rows->index(row, col, list->rootIndex());
            cell.data(Qt::DisplayRole);
            cell.data(Qt::DecorationRole);
          }
        }
        ordinaryType = RowOf(*list, ordinary.fileName()).siblingAtColumn(2).data().toString();
        // And what the name box offers for the first letters of a name.
        TypeInto(*name, unnamed.left(3));
        if (QCompleter* completer = name->completer()) completions << OfferedNames(*completer);
        dialog->reject();
        return true;
      }
    }
  }, "the save dialog to list the folder typed into its name box");
  EXPECT_FALSE(real.ShowSaveDialog(std::string(kCreateFileFilter), data.Root()).has_value());

  ASSERT_EQ(step, 2) << "the dialog never listed the folder";
  EXPECT_EQ(opened.Names().join(QStringLiteral(", ")).toStdString(), "");
  EXPECT_TRUE(completions.contains(unnamed))
      << completions.join(QStringLiteral(", ")).toStdString();
  // A file that its name tells shows the type Qt gives it.
  const QMimeType text = QMimeDatabase().mimeTypeForFile(ordinary);
  EXPECT_EQ(ordinaryType.toStdString(), text.comment().toStdString());
}

// How the run below ended, as the exit code of its process.
constexpr int kNothingWritten = 0;
constexpr int kSettingsWritten = 1;
constexpr int kOpenedElsewhere = 2;
constexpr int kHistoryLost = 3;

// Cancels the save dialog of file creation twice, the first time after
// looking into another folder, then ends as the program ends ("終　　了",
// then the desktop goes with main()), under a home and a settings folder of
// its own that must stay empty.
int CancelTwiceAndEnd(const DataFolder& data) {
  const QTemporaryDir home;
  setenv("HOME", qPrintable(home.path()), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(home.path() + QStringLiteral("/.config")), 1);
  const QString elsewhere = CleanPath(data.Root());
  QString secondFolder;
  QStringList secondHistory;
  {
    qt::QtDesktop real(data.Root(), data.Folder());
    ModalScript look([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr || !dialog->isVisible()) return false;
      dialog->setDirectory(elsewhere);
      dialog->reject();
      return true;
    }, "the save dialog to open");
    real.ShowSaveDialog(std::string(kCreateFileFilter), {});
    ModalScript again([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr || !dialog->isVisible()) return false;
      secondFolder = QDir::cleanPath(dialog->directory().absolutePath());
      secondHistory = dialog->history();
      dialog->reject();
      return true;
    }, "the save dialog to open again");
    real.ShowSaveDialog(std::string(kCreateFileFilter), {});
    real.EndProgram();
  }

  QStringList written;
  QDirIterator entries(home.path(),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) written << entries.next();
  if (!written.isEmpty()) {
    std::fprintf(stderr, "written: %s\n", qPrintable(written.join(QStringLiteral(", "))));
    return kSettingsWritten;
  }
  // Without a path chosen, it opens in the data folder again, and offers
  // the folders it visited before.
  if (secondFolder != CleanPath(data.Folder())) {
    std::fprintf(stderr, "opened again in %s\n", qPrintable(secondFolder));
    return kOpenedElsewhere;
  }
  if (!secondHistory.contains(QDir::toNativeSeparators(elsewhere))) {
    std::fprintf(stderr, "history: %s\n", qPrintable(secondHistory.join(QStringLiteral(", "))));
    return kHistoryLost;
  }
  return kNothingWritten;
}

TEST_F(SaveDialogGui, KeepsWhatItRemembersForTheRunAndWritesNoSettingsFile) {
  // A process started afresh: Qt settles where its settings go at their
  // first use, which may have come in an earlier test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int end = CancelTwiceAndEnd(data);
        std::filesystem::remove_all(data.Root());
        std::exit(end);
      },
      ::testing::ExitedWithCode(kNothingWritten), "");
}

}  // namespace
}  // namespace ledgerdesk::testing
