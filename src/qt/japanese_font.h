#pragma once

#include <QFont>

namespace ledgerdesk::qt {

// The Japanese font every window and printout uses, set explicitly so that
// every machine shows the same.
QFont ScreenFont();
QFont PrinterFont();

// Makes Japanese the program's locale, installs the screen font as the
// application font and loads Qt's own dialog texts in Japanese.
void UseJapanese();

}  // namespace ledgerdesk::qt
