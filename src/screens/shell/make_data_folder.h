#pragma once

#include "app/app.h"

namespace ledgerdesk {

// Makes the data folder c:\hinoki\ when it is missing, as an installer would,
// so that the first save of a new user finds it, and flushes the home folder
// that now holds it. A folder that cannot be made is reported (which folder,
// then the system's description) and the program goes on: every save then
// reports its own failure. Answers whether the folder is there.
bool MakeDataFolder(App& app);

}  // namespace ledgerdesk
