/*
 * Runs screen actions under error handlers that turn failures into message boxes and a false
 * return, while a ProgrammingError always passes through uncaught; it also refuses text holding
 * characters outside code page 932.
 */
#include "app/screen.h"

#include <new>

#include "common/errors.h"
#include "platform/code_page.h"

namespace ledgerdesk {

bool Screen::Guarded(const std::function<void()>& body, std::string_view message,
                     std::string_view title) {
  try {
    body();
    return true;
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::bad_alloc&) {
    app_.desktop().MsgBox(std::string(kOutOfMemoryMessage), std::string(kProductTitle));
    return false;
  } catch (const FileError& error) {
    app_.desktop().MsgBox(error.what(), std::string(title));
    return false;
  } catch (const std::exception&) {
    app_.desktop().MsgBox(std::string(message), std::string(title));
    return false;
  }
}

bool Screen::ReportingSystemErrors(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::bad_alloc&) {
    app_.desktop().MsgBox(std::string(kOutOfMemoryMessage), std::string(kProductTitle));
    return false;
  } catch (const std::exception& error) {
    app_.desktop().MsgBox(error.what(), std::string(kProductTitle));
    return false;
  }
}

// True means a message was shown and the text was refused.
bool Screen::RefuseUnstorableText(std::string_view text) {
  return RefuseUnstorable(CharactersNotInCp932(text));
}

bool Screen::RefuseUnstorable(const std::vector<std::string>& characters) {
  if (characters.empty()) return false;
  // Each character is appended in 「」 brackets, so two characters a and b give 「a」「b」 after the
  // fixed opening.
  std::string message(kUnstorableCharacters);
  for (const std::string& character : characters) message += "「" + character + "」";
  message += "\n別の文字に直してから、もう一度押してください。";
  app_.desktop().MsgBox(message, std::string(kProductTitle));
  return true;
}

}  // namespace ledgerdesk
