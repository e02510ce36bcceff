/*
 * Carries out the desktop's requests with Qt: message boxes, the print dialog, printing, the save
 * dialog and ending the program. One printer object serves both the print dialog and Print, so the
 * choices made in the dialog hold for the printing that follows. Each dialog is parented to the
 * active window.
 */
#include "qt/qt_desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QStringList>
#include <QWidget>

#include "common/errors.h"
#include "qt/japanese_font.h"

namespace ledgerdesk::qt {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Twips (1/1440 inch) to the printer's device pixels.
qreal ToDevice(int twips, int dpi) { return static_cast<qreal>(twips) * dpi / 1440.0; }

}  // namespace

QtDesktop::QtDesktop(std::filesystem::path driveRoot) : driveRoot_(std::move(driveRoot)) {
  // With full page on, coordinates count from the paper's corner rather than the printable area's,
  // so twip positions land where they are placed.
  printer_.setFullPage(true);
}

void QtDesktop::MsgBox(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

bool QtDesktop::ShowPrinterDialog() {
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::Print(const PrintDocument& document) {
  QPainter painter;
  if (!painter.begin(&printer_)) throw PrinterError("印刷を開始できませんでした。");
  painter.setFont(PrinterFont());
  const int dpi = printer_.resolution();
  // Measured once, since one font serves every page; drawText takes a baseline, so adding the
  // ascent to each y turns a text's top into its baseline.
  const qreal ascent = painter.fontMetrics().ascent();
  bool first = true;
  for (const auto& page : document.pages) {
    // A new page is asked for only between pages; if that fails, the painter is ended before the
    // throw.
    if (!first && !printer_.newPage()) {
      painter.end();
      throw PrinterError("印刷を続けられませんでした。");
    }
    first = false;
    for (const auto& placed : page.texts) {
      // The document places a text by its top left corner.
      painter.drawText(QPointF(ToDevice(placed.x, dpi), ToDevice(placed.y, dpi) + ascent),
                       Q(placed.text));
    }
  }
  if (!painter.end()) throw PrinterError("印刷を終了できませんでした。");
}

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts alternate description and pattern: "Text|*.txt;*.csv|All|*.*" gives "Text (*.txt
  // *.csv);;All (*)". A last description with no pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

std::optional<std::filesystem::path> QtDesktop::ShowSaveDialog(
    const std::string& filter, const std::filesystem::path& startPath) {
  // QFileDialog asks before an existing file is replaced.
  const QString chosen = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), QString(), QString::fromStdString(startPath.string()),
      QtFileFilter(filter));
  // An empty name means the dialog was cancelled.
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

void QtDesktop::EndProgram() {
  endRequested_ = true;
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QApplication::exit(0);
}

}  // namespace ledgerdesk::qt
