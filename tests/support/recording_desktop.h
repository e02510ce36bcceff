#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/desktop.h"

namespace ledgerdesk::testing {

// Printable areas of papers in a PDF printer (3.5 mm margins all round), in
// twips.
inline constexpr PageArea kA4Portrait = kA4PortraitArea;
inline constexpr PageArea kA4Landscape{16430, 11505};
inline constexpr PageArea kJisB5{9921, 14169};
inline constexpr PageArea kLetter{11836, 15436};

// The Desktop of the tests, the benchmarks, the fuzz targets and the crash
// driver: nobody at it. Dialogs answer from a script, in order; a dialog
// with no scripted answer is cancelled (a question answered "いいえ", the
// printer dialog answered as told by AnswerEveryPrinterDialog) and told to
// OnUnscriptedDialog's
// listener, if any. Everything shown or printed is kept for the caller to
// read.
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

  // The drive c:\ is a temporary folder of its own holding an empty data
  // folder; it goes with the desktop.
  RecordingDesktop();
  // The drive c:\ is `driveRoot`, left as it is.
  explicit RecordingDesktop(std::filesystem::path driveRoot);
  ~RecordingDesktop() override;
  RecordingDesktop(const RecordingDesktop&) = delete;
  RecordingDesktop& operator=(const RecordingDesktop&) = delete;

  // Scripts the next printer dialogs, in order: true confirms, false cancels.
  void AnswerPrinterDialog(bool confirm) { printerAnswers_.push_back(confirm); }
  // How a printer dialog beyond the script is answered, without telling the
  // listener: for callers that print at every turn.
  void AnswerEveryPrinterDialog(bool confirm) { printerAnswerBeyondScript_ = confirm; }
  // Scripts the next save dialogs: a path, or std::nullopt for a cancel.
  void AnswerSaveDialog(std::optional<std::filesystem::path> answer) {
    saveAnswers_.push_back(std::move(answer));
  }
  // Scripts the answers to the next yes/no questions: true is "はい".
  void AnswerQuestion(bool yes) { questionAnswers_.push_back(yes); }
  // Hears of each dialog shown with no scripted answer ("printer dialog",
  // "save dialog", "question").
  // Told of each message box while it is shown, before the code that
  // showed it goes on: what the screens show behind it can be read then.
  void OnMessageBox(std::function<void(const Message&)> listener) { shown_ = std::move(listener); }

  void OnUnscriptedDialog(std::function<void(const std::string& dialog)> listener) {
    unscripted_ = std::move(listener);
  }
  // The next Print fails with PrinterError.
  void FailNextPrint() { failNextPrint_ = true; }
  // The paper in the printer; A4 portrait unless told otherwise.
  void SetPrintableArea(PageArea area) { printableArea_ = area; }
  // Whether printed documents are kept (they are unless told otherwise);
  // a caller that prints without end keeps only the page count.
  void KeepDocuments(bool keep) { keepDocuments_ = keep; }

  // What happened.
  const std::vector<Message>& Messages() const { return messages_; }
  // Every yes/no question asked, in order.
  const std::vector<Message>& Questions() const { return questions_; }
  // The text of the last message box; empty before the first.
  std::string LastMessage() const { return messages_.empty() ? "" : messages_.back().text; }
  const std::vector<PrintDocument>& Documents() const { return documents_; }
  // The pages of the last printed document, kept or not.
  std::size_t LastDocumentPages() const { return lastDocumentPages_; }
  // Every printed text of every document, in printing order.
  std::vector<Printed> PrintedTexts() const;
  // The texts printed on one line (same document, page and Y), left to right.
  std::vector<std::string> PrintedLine(int document, int page, int y) const;
  int PrinterDialogs() const { return printerDialogs_; }
  const std::vector<SaveDialogCall>& SaveDialogs() const { return saveDialogs_; }
  bool Ended() const { return ended_; }

  // Whether every scripted answer was used.
  bool ScriptUsedUp() const {
    return printerAnswers_.empty() && saveAnswers_.empty() && questionAnswers_.empty();
  }

  void MsgBox(const std::string& text, const std::string& title) override;
  // Beyond the script, "いいえ": the answer that changes nothing.
  bool AskYesNo(const std::string& text, const std::string& title) override;
  bool ShowPrinterDialog() override;
  PageArea PrintableArea() const override { return printableArea_; }
  void Print(const PrintDocument& document) override;
  std::optional<std::filesystem::path> ShowSaveDialog(
      const std::string& filter, const std::filesystem::path& startPath) override;
  void EndProgram() override { ended_ = true; }
  std::filesystem::path DriveRoot() const override { return driveRoot_; }

 private:
  void Unscripted(const std::string& dialog) const;

  std::filesystem::path driveRoot_;
  bool ownsDrive_ = false;
  std::deque<bool> printerAnswers_;
  std::optional<bool> printerAnswerBeyondScript_;
  std::deque<std::optional<std::filesystem::path>> saveAnswers_;
  std::deque<bool> questionAnswers_;
  std::function<void(const std::string&)> unscripted_;
  std::function<void(const Message&)> shown_;
  bool failNextPrint_ = false;
  bool keepDocuments_ = true;
  PageArea printableArea_ = kA4Portrait;
  std::vector<Message> messages_;
  std::vector<Message> questions_;
  std::vector<PrintDocument> documents_;
  std::size_t lastDocumentPages_ = 0;
  std::vector<SaveDialogCall> saveDialogs_;
  int printerDialogs_ = 0;
  bool ended_ = false;
};

}  // namespace ledgerdesk::testing
