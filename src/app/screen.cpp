#include "app/screen.h"

#include "common/errors.h"

namespace ledgerdesk {

bool Screen::Guarded(const std::function<void()>& body, std::string_view message,
                     std::string_view title) {
  try {
    body();
    return true;
  } catch (const ProgrammingError&) {
    throw;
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
  } catch (const std::exception& error) {
    app_.desktop().MsgBox(error.what(), std::string(kProgramTitle));
    return false;
  }
}

}  // namespace ledgerdesk
