// The yardstick of scripts/start_bench.sh: the least a Qt 6 program does to
// show one label of Japanese text, in the fonts Qt picks by itself.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("帳簿の版を選んでください"));
  label.show();
  return QApplication::exec();
}
