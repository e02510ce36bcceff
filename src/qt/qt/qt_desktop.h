#pragma once

#include <QPrinter>
#include <filesystem>
#include <memory>

#include "controls/desktop.h"

namespace ledgerdesk::qt {

class SaveFileDialog;

// The Desktop of the real program: Qt's message boxes, printer and file dialogs,
// and the user's home folder as the drive c:\. The save dialog opens in
// `dataFolder` until a path has been chosen; it is one dialog for the whole
// run, which keeps its folders and columns in memory (see SaveFileDialog),
// and the print dialog's "…" asks it too.
class QtDesktop : public Desktop {
 public:
  explicit QtDesktop(std::filesystem::path driveRoot, std::filesystem::path dataFolder = {});

  void MsgBox(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  bool ShowPrinterDialog() override;
  PageArea PrintableArea() const override;
  void Print(const PrintDocument& document) override;
  std::optional<std::filesystem::path> ShowSaveDialog(
      const std::string& filter, const std::filesystem::path& startPath) override;
  void EndProgram() override;
  std::filesystem::path DriveRoot() const override { return driveRoot_; }

  // The printer the dialog configures and documents go to, made when first
  // asked for: making it loads the system's print support (CUPS), which a
  // run that prints nothing never needs.
  QPrinter& printer() const;
  bool EndRequested() const { return endRequested_; }

 private:
  // The save dialog of the run, made at its first use in the folder of `start`.
  SaveFileDialog& SaveDialog(const QString& start);

  std::filesystem::path driveRoot_;
  std::filesystem::path dataFolder_;
  mutable std::unique_ptr<QPrinter> printer_;
  // Made at the first save dialog and never destroyed, not even with the
  // desktop: its destructor would write Qt's settings file.
  SaveFileDialog* saveDialog_ = nullptr;
  bool endRequested_ = false;
};

}  // namespace ledgerdesk::qt
