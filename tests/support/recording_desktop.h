#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace ledgerdesk::testing {

// Printable areas of papers in a PDF printer (3.5 mm margins all round), in
// twips.
inline constexpr PageArea kA4Portrait = kA4PortraitArea;
inline constexpr PageArea kA4Landscape{16430, 11505};
inline constexpr PageArea kJisB5{9921, 14169};
inline constexpr PageArea kLetter{11836, 15436};

// A Desktop for headless tests. Dialogs answer from a script (an unscripted
// dialog fails the test and is cancelled); everything shown or printed is
// kept for the test to read.
class RecordingDesktop : public Desktop {
 public:
  struct Message {
    std::string text;
    std::string title;
  };
  struct SaveDialogCall {
    std::string filter;
    std::filesystem::path startPath;
  };
  // One printed text with where it stands.
  struct Printed {
    int document;
    int page;
    int x;
    int y;
    std::string text;
  };

  explicit RecordingDesktop(std::filesystem::path driveRoot);

  // Scripts the next printer dialogs, in order: true confirms, false cancels.
  void AnswerPrinterDialog(bool confirm) { printerAnswers_.push_back(confirm); }
  // Scripts the next save dialogs: a path, or std::nullopt for a cancel.
  void AnswerSaveDialog(std::optional<std::filesystem::path> answer) {
    saveAnswers_.push_back(std::move(answer));
  }
  // The next Print fails with PrinterError.
  void FailNextPrint() { failNextPrint_ = true; }
  // The paper in the printer; A4 portrait unless told otherwise.
  void SetPrintableArea(PageArea area) { printableArea_ = area; }

  // What happened.
  const std::vector<Message>& Messages() const { return messages_; }
  const std::vector<PrintDocument>& Documents() const { return documents_; }
  // Every printed text of every document, in printing order.
  std::vector<Printed> PrintedTexts() const;
  // The texts printed on one line (same document, page and Y), left to right.
  std::vector<std::string> PrintedLine(int document, int page, int y) const;
  int PrinterDialogs() const { return printerDialogs_; }
  const std::vector<SaveDialogCall>& SaveDialogs() const { return saveDialogs_; }
  bool Ended() const { return ended_; }

  // Whether every scripted answer was used.
  bool ScriptUsedUp() const { return printerAnswers_.empty() && saveAnswers_.empty(); }

  void MsgBox(const std::string& text, const std::string& title) override;
  bool ShowPrinterDialog() override;
  PageArea PrintableArea() const override { return printableArea_; }
  void Print(const PrintDocument& document) override;
  std::optional<std::filesystem::path> ShowSaveDialog(
      const std::string& filter, const std::filesystem::path& startPath) override;
  void EndProgram() override { ended_ = true; }
  std::filesystem::path DriveRoot() const override { return driveRoot_; }

 private:
  std::filesystem::path driveRoot_;
  std::deque<bool> printerAnswers_;
  std::deque<std::optional<std::filesystem::path>> saveAnswers_;
  bool failNextPrint_ = false;
  PageArea printableArea_ = kA4Portrait;
  std::vector<Message> messages_;
  std::vector<PrintDocument> documents_;
  std::vector<SaveDialogCall> saveDialogs_;
  int printerDialogs_ = 0;
  bool ended_ = false;
};

}  // namespace ledgerdesk::testing
