#include "setup/setup_screen.h"

#include "books/data_files.h"
#include "books/grid_file.h"
#include "platform/code_page.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

constexpr int kPrintZoneColumns = 14;

}  // namespace

std::string CreatedFileText(std::string_view name) {
  // Columns as the code page writes them: one per byte, so a full-width
  // character takes two and one the code page cannot hold (written as '?')
  // takes one. The next zone start always lies beyond the current column, so
  // a name that fills a zone exactly is followed by a whole zone of blanks.
  const auto columns = static_cast<int>(Utf8ToCp932(name).size());
  const int blanks = kPrintZoneColumns - columns % kPrintZoneColumns;
  std::string text(name);
  text.append(static_cast<std::size_t>(blanks), ' ');
  return text;
}

bool SetupScreen::StoreUserName(const TextBox& name) {
  if (RefuseUnstorableText(name.Text())) return false;
  return ReportingSystemErrors(
      [&] { WriteOneLineFile(app_.Path(data_files::kUserName), name.Text()); });
}

void SetupScreen::CreateFileThroughDialog(const TextBox& name, std::string_view titlePrefix) {
  const auto chosen = app_.desktop().ShowSaveDialog(std::string(kCreateFileFilter), creationPath_);
  if (!chosen) return;
  creationPath_ = *chosen;
  CreateDataFile(name);
  // The title names the chosen file even when it could not be written.
  setCaption(std::string(titlePrefix) + creationPath_.string());
}

void SetupScreen::CreateDataFile(const TextBox& name) {
  if (RefuseUnstorableText(name.Text())) return;
  ReportingSystemErrors([&] { ReplaceTextFile(creationPath_, CreatedFileText(name.Text())); });
}

}  // namespace ledgerdesk
