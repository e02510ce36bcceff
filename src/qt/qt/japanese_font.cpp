#include "qt/japanese_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ledgerdesk::qt {
namespace {

const QString kFamily = QStringLiteral("Noto Sans CJK JP");
const QString kSerifFamily = QStringLiteral("Noto Serif CJK JP");

}  // namespace

QFont ScreenFont() {
  QFont font(kFamily, 9);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont ScreenFontNamed(const std::string& faceName) {
  QFont font = ScreenFont();
  if (QString::fromStdString(faceName).contains(QStringLiteral("明朝"))) {
    font.setFamily(kSerifFamily);
    font.setStyleHint(QFont::Serif);
  }
  return font;
}

QFont PrinterFont() {
  // Fixed pitch, so that amounts printed after their blanks line up. The
  // reports' fields leave as little as 113 twips a character (the taxed
  // balance sheet's names: 15 characters in 1700 twips): 8 points drawn at
  // 70 % of their width, 112 twips a full-width character, keep each text
  // inside its field, and the font's whole line inside the reports'
  // 12-point lines.
  QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
  font.setPointSizeF(8);
  font.setStretch(70);
  font.setStyleHint(QFont::Monospace);
  return font;
}

void UseJapanese() {
  // Dates, numbers and Qt's own dialogs as a Japanese machine shows them,
  // whatever this machine's language is.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  QApplication::setFont(ScreenFont());
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace ledgerdesk::qt
