/*
 * Turns an exception into what the user is told and whether the input was refused or the operation
 * failed; WordsOf and KindOf test the same exception families and must change together.
 */
#include "platform/answering.h"

#include <filesystem>
#include <system_error>

#include "platform/system_error_text.h"

namespace ledgerdesk {

std::string WordsOf(const std::exception& error, std::string_view otherWords) {
  if (dynamic_cast<const FileError*>(&error) != nullptr ||
      dynamic_cast<const PrinterError*>(&error) != nullptr) {
    return error.what();
  }
  if (dynamic_cast<const TaxRateNotSetError*>(&error) != nullptr) {
    return std::string(kTaxRateNotSetMessage);
  }
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return std::string(kOutOfMemoryMessage);
  }
  // A filesystem_error is itself a system_error, so it is told apart only inside this branch,
  // gaining a line that names the file when it has a path.
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    const std::string description = SystemErrorText(system->code().value());
    const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    if (file == nullptr || file->path1().empty()) return description;
    return "ファイル「" + file->path1().string() + "」を扱えませんでした。\n" + description;
  }
  return std::string(otherWords);
}

AnswerKind KindOf(const std::exception& error) {
  const bool failed = dynamic_cast<const FileError*>(&error) != nullptr ||
                      dynamic_cast<const PrinterError*>(&error) != nullptr ||
                      dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
                      dynamic_cast<const std::system_error*>(&error) != nullptr;
  // Everything else, the tax rate error included, counts as refused.
  return failed ? AnswerKind::Failed : AnswerKind::Refused;
}

}  // namespace ledgerdesk
