// The print dialog's output file box names the files it lists without
// opening them, whether typed into or browsed with its "…", and a print to a
// file chosen with "…" leaves nothing in the home folder but that file: no
// settings file.

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "qt/gui_fixture.h"
#include "qt/opened_files.h"
#include "qt/qt_desktop.h"

namespace ledgerdesk::testing {
namespace {

// The print dialog's widgets of the output file, by Qt's names.
struct OutputFileBox {
  QLineEdit* box;
  QAbstractButton* browse;
  QComboBox* printers;
};

OutputFileBox OutputFileBoxOf(const QPrintDialog& dialog) {
  return {dialog.findChild<QLineEdit*>(QStringLiteral("filename")),
          dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser")),
          dialog.findChild<QComboBox*>(QStringLiteral("printers"))};
}

class PrintDialogGui : public GuiTest {
 protected:
  // A file whose name tells nothing of its type, which Qt would read to
  // tell it, and one whose name tells it: the data folder holds both.
  const QString unnamed = QStringLiteral("kakeibo");
  const QString named = QStringLiteral("data03c.txt");

  QString FolderToList() const {
    data.WriteBytes(unnamed.toStdString(), "rent 2024-01 120,000\r\n");
    data.Write(named.toStdString(), "a");
    return CleanPath(data.Folder());
  }
};

TEST_F(PrintDialogGui, ListsAFolderTypedIntoTheOutputFileBoxWithoutOpeningItsFiles) {
  const QString folder = FolderToList();
  EntriesOpened opened(data.Folder());
  ASSERT_TRUE(opened.Watching());
  qt::QtDesktop real(data.Root(), data.Folder());

  QStringList loaded, completions;
  QObject connections;  // ends the connections to the dialog with the test
  int step = 0;
  ModalScript script([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr || !dialog->isVisible()) return false;
    const OutputFileBox output = OutputFileBoxOf(*dialog);
    QCompleter* completer = output.box ? output.box->completer() : nullptr;
    auto* files = completer ? qobject_cast<QFileSystemModel*>(completer->model()) : nullptr;
    if (files == nullptr || output.printers == nullptr) return false;
    switch (step) {
      case 0:
        // To a PDF file, whose name the box takes.
        output.printers->setCurrentIndex(output.printers->count() - 1);
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &connections,
                         [&](const QString& path) { loaded << QDir::cleanPath(path); });
        step = 1;
        [[fallthrough]];
      case 1: {
        // Typed as a user types a path, a folder at a time: the box lists
        // each folder as its name is finished, and offers the next from it.
        const QString path = folder + QLatin1Char('/');
        const QString typed = output.box->text();
        if (!typed.endsWith(QLatin1Char('/')) || !path.startsWith(typed)) {
          TypeInto(*output.box, QStringLiteral("/"));
          return false;
        }
        if (!loaded.contains(QDir::cleanPath(typed))) return false;  // still listing it
        if (typed != path) {
          TypeInto(*output.box, path.left(path.indexOf(QLatin1Char('/'), typed.size()) + 1));
          return false;
        }
        TypeInto(*output.box, folder + QLatin1Char('/') + unnamed.left(3));
        step = 2;
        return false;
      }
      default: {
        // What the box offers for the first letters of a name, with its icons.
        completions = OfferedNames(*completer);
        dialog->reject();
        return true;
      }
    }
  }, "the print dialog's output file box to list the folder typed into it");
  EXPECT_FALSE(real.ShowPrinterDialog());

  ASSERT_EQ(step, 2) << "the box never listed the folder";
  EXPECT_EQ(opened.Names().join(QStringLiteral(", ")).toStdString(), "");
  EXPECT_TRUE(completions.contains(unnamed))
      << completions.join(QStringLiteral(", ")).toStdString();
}

TEST_F(PrintDialogGui, BrowsesForTheOutputFileWithoutOpeningTheFilesItLists) {
  const QString folder = FolderToList();
  EntriesOpened opened(data.Folder());
  ASSERT_TRUE(opened.Watching());
  qt::QtDesktop real(data.Root(), data.Folder());

  bool browsing = false;
  bool listed = false;
  ModalScript script([&](QWidget* modal) {
    if (auto* browser = qobject_cast<QFileDialog*>(modal)) {
      auto* files = browser->findChild<QFileSystemModel*>();
      if (!browser->isVisible() || files == nullptr) return false;
      const QModelIndex rows[] = {files->index(QDir(folder).filePath(unnamed)),
                                  files->index(QDir(folder).filePath(named))};
      for (const QModelIndex& row : rows) {
        if (!row.isValid()) return false;  // still reading the folder
      }
      // Everything the list shows of both: their icons and types.
      for (const QModelIndex& row : rows) {
        for (int col = 0; col < files->columnCount(row.parent()); ++col) {
          row.siblingAtColumn(col).data(Qt::DisplayRole);
          row.siblingAtColumn(col).data(Qt::DecorationRole);
        }
      }
      listed = true;
      browser->reject();
      return false;
    }
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr || !dialog->isVisible()) return false;
    if (listed) {
      dialog->reject();
      return true;
    }
    const OutputFileBox output = OutputFileBoxOf(*dialog);
    if (browsing || output.box == nullptr || output.browse == nullptr) return false;
    // "…" starts at the path the box holds, here in the data folder. Pressed
    // later, from the dialog's own loop: the browser runs a loop of its own,
    // in which this script must step again.
    output.box->setText(QDir(folder).filePath(QStringLiteral("kessan.pdf")));
    QMetaObject::invokeMethod(output.browse, "click", Qt::QueuedConnection);
    browsing = true;
    return false;
  }, "the print dialog's \"…\" to list the data folder");
  EXPECT_FALSE(real.ShowPrinterDialog());

  ASSERT_TRUE(listed) << "the browser never listed the data folder";
  EXPECT_EQ(opened.Names().join(QStringLiteral(", ")).toStdString(), "");
}

// Prints to a file in the home folder chosen with the print dialog's "…",
// a file that is there already, then ends as the program ends, under a home
// and a settings folder of its own. Answers 0 when the home folder then
// holds the chosen file alone, the print in it, and the dialogs did as a
// print to a file chosen with Qt's own "…" does; else tells what went wrong.
int BrowseAndPrintToAFile(const DataFolder& data) {
  const QTemporaryDir home;
  setenv("HOME", qPrintable(home.path()), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(home.path() + QStringLiteral("/.config")), 1);
  const QString chosen = QDir(home.path()).filePath(QStringLiteral("kessan.pdf"));
  if (QFile old(chosen); !old.open(QIODevice::WriteOnly) || old.write("old") != 3) return 1;

  QString browserTitle, chosenShown;
  bool toPdf = false;
  QStringList askedBy;  // who asked before the file was printed over
  bool printed = false;
  {
    qt::QtDesktop real(data.Root(), data.Folder());
    bool browsing = false, printing = false;
    ModalScript script([&](QWidget* modal) {
      if (auto* question = qobject_cast<QMessageBox*>(modal)) {
        askedBy << question->parentWidget()->metaObject()->className();
        question->button(QMessageBox::Yes)->click();
        return false;
      }
      if (auto* browser = qobject_cast<QFileDialog*>(modal)) {
        if (!browser->isVisible() || !browserTitle.isEmpty()) return false;
        browserTitle = browser->windowTitle();
        browser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("kessan.pdf"));
        QMetaObject::invokeMethod(browser, "accept", Qt::QueuedConnection);
        return false;
      }
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      if (dialog == nullptr || !dialog->isVisible()) return false;
      const OutputFileBox output = OutputFileBoxOf(*dialog);
      if (output.box == nullptr || output.browse == nullptr || output.printers == nullptr) {
        return false;
      }
      if (!browsing) {
        browsing = true;
        QMetaObject::invokeMethod(output.browse, "click", Qt::QueuedConnection);
      } else if (!printing && output.box->text() == chosen) {
        printing = true;
        chosenShown = output.box->text();
        toPdf = output.printers->currentIndex() == output.printers->count() - 1;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click",
                                  Qt::QueuedConnection);
      }
      return false;
    }, "a print to a file chosen with the print dialog's \"…\"");
    if (real.ShowPrinterDialog()) {
      real.Print(PrintDocument{{PrintedPage{{PlacedText{0, 0, "決算書"}}}}});
      printed = true;
    }
    real.EndProgram();
  }

  QStringList problems;
  if (!printed) problems << QStringLiteral("nothing printed");
  if (browserTitle != QPrintDialog::tr("Print To File ...")) {
    problems << QStringLiteral("the browser titled ") + browserTitle;
  }
  if (chosenShown != chosen || !toPdf) problems << QStringLiteral("the choice not taken");
  // The print dialog's own question before it prints over a file, and no
  // other.
  if (askedBy != QStringList{QStringLiteral("QPrintDialog")}) {
    problems << QStringLiteral("asked by ") + askedBy.join(QStringLiteral(", "));
  }
  QFile print(chosen);
  if (!print.open(QIODevice::ReadOnly) || !print.read(5).startsWith("%PDF-")) {
    problems << QStringLiteral("no PDF in the chosen file");
  }
  QStringList written;
  QDirIterator entries(home.path(),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    if (const QString entry = entries.next(); entry != chosen) written << entry;
  }
  if (!written.isEmpty()) {
    problems << QStringLiteral("written: ") + written.join(QStringLiteral(", "));
  }
  if (problems.isEmpty()) return 0;
  std::fprintf(stderr, "%s\n", qPrintable(problems.join(QStringLiteral("; "))));
  return 1;
}

TEST_F(PrintDialogGui, PrintsToAFileChosenWithTheBrowserAndWritesNothingElseInTheHomeFolder) {
  // A process started afresh: Qt settles where its settings go at their
  // first use, which may have come in an earlier test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int end = BrowseAndPrintToAFile(data);
        std::filesystem::remove_all(data.Root());
        std::exit(end);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ledgerdesk::testing
