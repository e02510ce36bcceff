// The yardstick of scripts/start_bench.sh: the least a Qt 6 program does to
// show a window like the program's first one: one label of Japanese text, in
// the program's screen font, in a window of the edition screen's size.
//
// What it shares with the program's start: the Qt libraries and the X
// platform plugin, the connection to the X server, fontconfig's
// configuration and the font list, the screen font set as the application
// font (as qt/japanese_font.cpp sets it), its text measured in that font
// before the window shows, and a window of the same size for the window
// manager to frame and map. The text is measured first because the program
// cannot do otherwise: the edition screen is laid out in rows, and its size
// is what its texts take in that font. A window given its size alone maps
// before Qt has loaded any font (it loads them for its first paint, after
// the map), so it would set the program against a window that shows empty.
//
// What it leaves out, which is the program's own: its screens, the edition
// screen's nine widgets and the layout of their texts, the Japanese locale
// and Qt's own texts in Japanese (qtbase_ja.qm), the data folder with its
// lock and leftover files, and the print support library the program links.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QSize>

namespace {

// The edition screen's window (Form17) inside its frame, as the program
// opens it on the benchmark's desktop (Xvfb 1366x768 under openbox, the
// screen font at 9 points): measured once with xwininfo.
constexpr QSize kFirstWindow(499, 250);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
  QLabel label(QStringLiteral("帳簿の版を選んでください"));
  label.resize(label.sizeHint().expandedTo(kFirstWindow));
  label.show();
  return QApplication::exec();
}
