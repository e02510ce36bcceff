// ledgerdesk: opens on the edition screen; everything else follows from the
// screens' own buttons.
#include <QApplication>
#include <QDir>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/japanese_font.h"
#include "qt/qt_desktop.h"
#include "shell/close_box.h"
#include "shell/form17.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Only the menus' "終　　了" (or their close boxes) end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  ledgerdesk::qt::UseJapanese();

  ledgerdesk::qt::QtDesktop desktop(QDir::homePath().toStdString());
  ledgerdesk::App app(desktop);
  ledgerdesk::qt::FrontEnd frontEnd(
      app, [&app](ledgerdesk::Form& form) { ledgerdesk::CloseBoxPressed(app, form); });
  app.screen<ledgerdesk::Form17>().Show();
  return application.exec();
}
