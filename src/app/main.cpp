#include <QApplication>
#include <QLabel>

// Shows only a placeholder label; exec returns the event loop's exit code.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel placeholder(QStringLiteral("ledgerdesk"));
  placeholder.show();
  return application.exec();
}
