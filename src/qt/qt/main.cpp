// ledgerdesk: opens on the edition screen; everything else follows from the
// screens' own buttons.
#include <QApplication>
#include <filesystem>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/screen.h"
#include "platform/allocator_setup.h"
#include "platform/drive_path.h"
#include "qt/front_end.h"
#include "qt/japanese_font.h"
#include "qt/qt_desktop.h"
#include "books/data_files.h"
#include "shell/close_box.h"
#include "shell/data_folder_start.h"
#include "shell/form17.h"

int main(int argc, char** argv) {
  ledgerdesk::SetUpAllocator();
  QApplication application(argc, argv);
  // Only the menus' "終　　了" (or their close boxes) end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  ledgerdesk::qt::UseJapanese();

  const std::optional<std::filesystem::path> home = ledgerdesk::HomeFolder();
  ledgerdesk::qt::QtDesktop desktop(
      home.value_or(std::filesystem::path()),
      home ? ledgerdesk::MapDrivePath(*home, ledgerdesk::data_files::kFolder)
           : std::filesystem::path());
  if (!home) {
    desktop.MsgBox(std::string(ledgerdesk::kNoHomeFolderMessage),
                   std::string(ledgerdesk::kProductTitle));
    return 1;
  }
  ledgerdesk::App app(desktop);
  ledgerdesk::qt::FrontEnd frontEnd(
      app, [&app](ledgerdesk::Form& form) { ledgerdesk::CloseBoxPressed(app, form); });
  // Held until the program ends, so no other copy works on the data folder.
  const std::optional<ledgerdesk::FolderLock> folderLock = ledgerdesk::StartOnDataFolder(app);
  if (!folderLock) return 1;
  app.screen<ledgerdesk::Form17>().Show();
  return application.exec();
}
