#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/print_document.h"

namespace ledgerdesk {

// What the program needs of the machine it runs on: the dialogs, the printer,
// ending the program and where the drive c:\ lies. The Qt front end gives the
// real one; tests give a recording one that answers from a script.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A message box with the OK button alone.
  virtual void MsgBox(const std::string& text, const std::string& title) = 0;

  // A question with the buttons "はい" and "いいえ": true for "はい"; false
  // for "いいえ" and for a box closed without an answer.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;

  // The printer dialog: true when the user confirms it; false on cancel or
  // on any failure of the dialog.
  virtual bool ShowPrinterDialog() = 0;

  // The printable area of the paper in the printer chosen in the last
  // confirmed printer dialog, in twips.
  virtual PageArea PrintableArea() const = 0;

  // Sends a finished document to the printer chosen in the last confirmed
  // printer dialog. Throws PrinterError when the printer fails.
  virtual void Print(const PrintDocument& document) = 0;

  // The save-file dialog. `filter` is "description|pattern|..." pairs; the
  // answer is the chosen path, or none on cancel. It asks before an existing
  // file is replaced.
  virtual std::optional<std::filesystem::path> ShowSaveDialog(
      const std::string& filter, const std::filesystem::path& startPath) = 0;

  // Ends the program at once.
  virtual void EndProgram() = 0;

  // The folder that stands for the drive c:\.
  virtual std::filesystem::path DriveRoot() const = 0;
};

}  // namespace ledgerdesk
