#include "qt/qt_desktop.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <string_view>

#include "common/errors.h"
#include "qt/message_box.h"
#include "qt/print_output_file.h"
#include "qt/printed_page.h"
#include "qt/save_file_dialog.h"

namespace ledgerdesk::qt {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The file types the print dialog's "…" offers: every file, as the save
// dialog words it.
constexpr std::string_view kEveryFile = "すべて(*.*)|*.*";

}  // namespace

QtDesktop::QtDesktop(std::filesystem::path driveRoot, std::filesystem::path dataFolder)
    : driveRoot_(std::move(driveRoot)), dataFolder_(std::move(dataFolder)) {}

QPrinter& QtDesktop::printer() const {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Positions are measured from the printable area, not the paper's corner.
    printer_->setFullPage(false);
  }
  return *printer_;
}

void QtDesktop::MsgBox(const std::string& text, const std::string& title) {
  MessageBox box(QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::Ok,
                 QApplication::activeWindow());
  box.exec();
}

bool QtDesktop::AskYesNo(const std::string& text, const std::string& title) {
  MessageBox box(QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No,
                 QApplication::activeWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
  box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
  // A hasty Enter changes nothing.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool QtDesktop::ShowPrinterDialog() {
  QPrintDialog dialog(&printer(), QApplication::activeWindow());
  // The output file's "…" asks the save dialog of the run, worded as Qt's
  // own; no question before a file is named, as the print dialog asks its
  // own before it prints over one.
  ServeOutputFileBox(dialog, [this](QWidget* over, const QString& start) {
    return SaveDialog(start).Ask(over, start, std::string(kEveryFile),
                                 QPrintDialog::tr("Print To File ..."),
                                 QFileDialog::DontConfirmOverwrite);
  });
  return dialog.exec() == QDialog::Accepted;
}

PageArea QtDesktop::PrintableArea() const { return PageAreaOf(printer()); }

void QtDesktop::Print(const PrintDocument& document) {
  QPrinter& printer = this->printer();
  QPainter painter;
  if (!painter.begin(&printer)) throw PrinterError("印刷を開始できませんでした。");
  const int dpi = printer.resolution();
  bool first = true;
  for (const auto& page : document.pages) {
    if (!first && !printer.newPage()) {
      painter.end();
      throw PrinterError("印刷を続けられませんでした。");
    }
    first = false;
    PaintPrintedPage(painter, page, dpi);
  }
  if (!painter.end()) throw PrinterError("印刷を終了できませんでした。");
}

std::optional<std::filesystem::path> QtDesktop::ShowSaveDialog(
    const std::string& filter, const std::filesystem::path& startPath) {
  // Without a path chosen before, it opens in the data folder, not where the
  // program was started from.
  const std::filesystem::path start = startPath.empty() ? dataFolder_ : startPath;
  const QString from = QString::fromStdString(start.string());
  const std::optional<QString> chosen =
      SaveDialog(from).Ask(QApplication::activeWindow(), from, filter);
  if (!chosen) return std::nullopt;
  return std::filesystem::path(chosen->toStdString());
}

SaveFileDialog& QtDesktop::SaveDialog(const QString& start) {
  if (saveDialog_ == nullptr) saveDialog_ = SaveFileDialog::Make(start);
  return *saveDialog_;
}

void QtDesktop::EndProgram() {
  endRequested_ = true;
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QApplication::exit(0);
}

}  // namespace ledgerdesk::qt
