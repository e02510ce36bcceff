#pragma once

#include <QFont>
#include <string>

namespace ledgerdesk::qt {

// The Japanese font every window and printout uses, set explicitly so that
// every machine shows the same.
QFont ScreenFont();
// The screen font in the face nearest to the one a screen names: a Mincho
// face is shown in the serif font, a Gothic face (or none) in the sans one.
QFont ScreenFontNamed(const std::string& faceName);
QFont PrinterFont();

// Makes Japanese the program's locale, installs the screen font as the
// application font and loads Qt's own dialog texts in Japanese.
void UseJapanese();

}  // namespace ledgerdesk::qt
