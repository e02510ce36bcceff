#include "app/screen.h"

#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/system_error_text.h"

namespace ledgerdesk {

namespace {

// What every trap says alike: a file's own text (it names the file, read or
// write) and, for a taxed rate that cannot be used, where the rate is set;
// none for any other error.
std::optional<std::string> OwnWordsOf(const std::exception& error) {
  if (dynamic_cast<const FileError*>(&error) != nullptr) return error.what();
  if (dynamic_cast<const TaxRateNotSetError*>(&error) != nullptr) {
    return std::string(kTaxRateNotSetMessage);
  }
  return std::nullopt;
}

}  // namespace

std::string ErrorMessageOf(const std::exception& error) {
  if (std::optional<std::string> words = OwnWordsOf(error)) return *std::move(words);
  if (dynamic_cast<const PrinterError*>(&error) != nullptr) return error.what();
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return std::string(kOutOfMemoryMessage);
  }
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    const std::string description = SystemErrorText(system->code().value());
    const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    if (file == nullptr || file->path1().empty()) return description;
    return "ファイル「" + file->path1().string() + "」を扱えませんでした。\n" + description;
  }
  return std::string(kInputErrorMessage);
}

bool Screen::Guarded(const std::function<void()>& body, std::string_view message,
                     std::string_view title) {
  return Trapped(
      body,
      [message](const std::exception& error) {
        return OwnWordsOf(error).value_or(std::string(message));
      },
      title);
}

bool Screen::ReportingSystemErrors(const std::function<void()>& body) {
  return Trapped(body, ErrorMessageOf, kProductTitle);
}

bool Screen::Trapped(const std::function<void()>& body,
                     const std::function<std::string(const std::exception&)>& say,
                     std::string_view title) {
  try {
    body();
    return true;
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::bad_alloc&) {
    app_.desktop().MsgBox(std::string(kOutOfMemoryMessage), std::string(kProductTitle));
    return false;
  } catch (const std::exception& error) {
    app_.desktop().MsgBox(say(error), std::string(title));
    return false;
  }
}

bool Screen::RefuseUnstorableText(std::string_view text) {
  return RefuseUnstorable(CharactersNotInCp932(text));
}

bool Screen::RefuseUnstorable(const std::vector<std::string>& characters) {
  if (characters.empty()) return false;
  app_.desktop().MsgBox(UnstorableCharactersMessage(characters), std::string(kProductTitle));
  return true;
}

bool Screen::Answered(const BookAnswer& answer) {
  if (!answer.message.empty()) app_.desktop().MsgBox(answer.message, std::string(kProductTitle));
  return answer.done;
}

}  // namespace ledgerdesk
