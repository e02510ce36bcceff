/*
 * Builds the screen (9-point) and printer (10-point) fonts from one Japanese family with a
 * sans-serif hint; UseJapanese makes the screen font the application's and installs Qt's Japanese
 * base translations when they load.
 */
#include "qt/japanese_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ledgerdesk::qt {
namespace {

const QString kFamily = QStringLiteral("Noto Sans CJK JP");

}  // namespace

QFont ScreenFont() {
  QFont font(kFamily, 9);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont PrinterFont() {
  QFont font(kFamily, 10);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void UseJapanese() {
  QApplication::setFont(ScreenFont());
  // Parented to qApp, the translator lives as long as the application, whether or not loading
  // succeeds.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace ledgerdesk::qt
