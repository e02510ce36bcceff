// The GUI tests drive the real Qt front end. They run offscreen unless a
// display is asked for, also when CTest lists them at build time, on a
// screen of 1366×768 at 96 dpi: a small laptop's, which every statement
// must fit.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "qt/japanese_font.h"

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || std::strcmp(platform, "offscreen") == 0) {
    setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + LEDGERDESK_SMALL_SCREEN).c_str(),
           1);
  }
  // Qt's file dialog starts from the last folder and column widths that Qt
  // programs left in the user's settings: a folder of the run's own keeps
  // the machine's out.
  const QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ledgerdesk::qt::UseJapanese();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
