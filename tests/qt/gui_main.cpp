// The GUI tests drive the real Qt front end. They run offscreen unless a
// display is asked for, also when CTest lists them at build time.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "qt/japanese_font.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ledgerdesk::qt::UseJapanese();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
