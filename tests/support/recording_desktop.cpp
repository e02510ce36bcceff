/*
 * Implements the scripted desktop. Each dialog method first records the call, then takes the next
 * answer from its own queue. When that queue is empty, the dialog is reported to the unscripted
 * listener and gets the cancelling answer. Print keeps the page count of every document it is
 * handed, but keeps the document itself only when told to, and it can be made to throw once.
 * PrintedTexts flattens the kept documents, and PrintedLine filters that list.
 */
#include "support/recording_desktop.h"

#include <stdlib.h>

#include <cstdlib>

#include "common/errors.h"

namespace ledgerdesk::testing {

RecordingDesktop::RecordingDesktop() : ownsDrive_(true) {
  // mkdtemp replaces the XXXXXX in place, so it needs the mutable buffer of `pattern`. Without a
  // folder there is no drive, hence the abort.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "ledgerdesk-drive-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  driveRoot_ = pattern;
  std::filesystem::create_directory(driveRoot_ / "hinoki");
}

RecordingDesktop::RecordingDesktop(std::filesystem::path driveRoot)
    : driveRoot_(std::move(driveRoot)) {}

RecordingDesktop::~RecordingDesktop() {
  if (!ownsDrive_) return;
  // Uses the error_code overload so that a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(driveRoot_, ignored);
}

void RecordingDesktop::Unscripted(const std::string& dialog) const {
  if (unscripted_) unscripted_(dialog);
}

void RecordingDesktop::MsgBox(const std::string& text, const std::string& title) {
  messages_.push_back({text, title});
  if (shown_) shown_(messages_.back());
}

bool RecordingDesktop::AskYesNo(const std::string& text, const std::string& title) {
  questions_.push_back({text, title});
  if (questionAnswers_.empty()) {
    Unscripted("question");
    return false;
  }
  const bool answer = questionAnswers_.front();
  questionAnswers_.pop_front();
  return answer;
}

bool RecordingDesktop::ShowPrinterDialog() {
  ++printerDialogs_;
  if (printerAnswers_.empty()) {
    // The standing answer is taken before the listener is told, so printing at every turn stays
    // silent.
    if (printerAnswerBeyondScript_) return *printerAnswerBeyondScript_;
    Unscripted("printer dialog");
    return false;
  }
  const bool answer = printerAnswers_.front();
  printerAnswers_.pop_front();
  return answer;
}

void RecordingDesktop::Print(const PrintDocument& document) {
  if (failNextPrint_) {
    // The flag is cleared before throwing, so only one Print fails; that failed Print leaves the
    // page count as it was.
    failNextPrint_ = false;
    throw PrinterError("the printer is not ready");
  }
  lastDocumentPages_ = document.pages.size();
  if (keepDocuments_) documents_.push_back(document);
}

std::optional<std::filesystem::path> RecordingDesktop::ShowSaveDialog(
    const std::string& filter, const std::filesystem::path& startPath) {
  saveDialogs_.push_back({filter, startPath});
  if (saveAnswers_.empty()) {
    Unscripted("save dialog");
    return std::nullopt;
  }
  auto answer = saveAnswers_.front();
  saveAnswers_.pop_front();
  return answer;
}

std::vector<RecordingDesktop::Printed> RecordingDesktop::PrintedTexts() const {
  std::vector<Printed> all;
  // `d` counts only the kept documents, so a document printed while keeping was off has no index
  // here.
  for (std::size_t d = 0; d < documents_.size(); ++d) {
    const auto& pages = documents_[d].pages;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const auto& placed : pages[p].texts) {
        all.push_back({static_cast<int>(d), static_cast<int>(p), placed.x, placed.y, placed.text});
      }
    }
  }
  return all;
}

std::vector<std::string> RecordingDesktop::PrintedLine(int document, int page, int y) const {
  std::vector<std::string> line;
  // Rebuilds the whole list on every call. Texts come in the order they were placed on the page.
  for (const auto& printed : PrintedTexts()) {
    if (printed.document == document && printed.page == page && printed.y == y) {
      line.push_back(printed.text);
    }
  }
  return line;
}

}  // namespace ledgerdesk::testing
