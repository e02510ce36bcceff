/*
 * Makes the data folder, shows any message from the attempt in a message box, and answers whether
 * the folder exists.
 */
#include "shell/make_data_folder.h"

#include <string>

#include "app/screen.h"
#include "books/data_files.h"
#include "books/data_folder_making.h"

namespace ledgerdesk {

bool MakeDataFolder(App& app) {
  const DataFolderMade made = MakeDataFolderAt(app.Path(data_files::kFolder));
  if (!made.message.empty()) app.desktop().MsgBox(made.message, std::string(kProductTitle));
  return made.there;
}

}  // namespace ledgerdesk
