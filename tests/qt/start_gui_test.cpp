// The start makes nothing before the edition screen's window that the window
// does not need: no widget of a screen stands as a window of its own on the
// way, and the print support comes in with the first print, not before.
#include <link.h>

#include <QEvent>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_lock.h"
#include "qt/gui_fixture.h"
#include "shell/data_folder_start.h"
#include "shell/form17.h"

namespace ledgerdesk::testing {
namespace {

// Whether the process has loaded a library whose path holds `part`.
bool Loaded(std::string_view part) {
  struct Search {
    std::string_view part;
    bool found = false;
  } search{part};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* searching = static_cast<Search*>(data);
        if (info->dlpi_name != nullptr &&
            std::string_view(info->dlpi_name).find(searching->part) != std::string_view::npos) {
          searching->found = true;
        }
        return 0;
      },
      &search);
  return search.found;
}

bool PrintSupportLoaded() { return Loaded("libcups") || Loaded("/printsupport/"); }

// The names of the widgets shown as windows of their own, in the order shown.
class WindowsShown : public QObject {
 public:
  WindowsShown() { QApplication::instance()->installEventFilter(this); }
  ~WindowsShown() override { QApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
        names.push_back(widget->objectName().toStdString());
      }
    }
    return false;
  }

  std::vector<std::string> names;
};

using StartGui = GuiTest;

TEST_F(StartGui, OnlyTheScreensShowAsWindows) {
  WindowsShown shown;
  app.screen<Form17>().Show();
  Settle();
  // The taxed book makes its menu and both its account tables on the way.
  Click(app.screen<Form17>(), "Command2");
  Settle();
  EXPECT_EQ(shown.names, (std::vector<std::string>{"Form17", "Form19"}));
}

// Exit codes of the start below, run in a process of its own.
constexpr int kStartedWithoutPrintSupport = 0;
constexpr int kPrintSupportAtStart = 1;
constexpr int kPrintSupportNeverLoaded = 2;

TEST_F(StartGui, TheEditionScreenShowsBeforeAnyPrintSupportLoads) {
  // A process started afresh, as the program is: in this one an earlier test
  // may have printed already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int end = [this] {
          const std::optional<FolderLock> lock = StartOnDataFolder(app);
          app.screen<Form17>().Show();
          Settle();
          if (PrintSupportLoaded()) return kPrintSupportAtStart;
          // The first print brings it: the look above would have seen it.
          desktop.printer();
          return PrintSupportLoaded() ? kStartedWithoutPrintSupport : kPrintSupportNeverLoaded;
        }();
        // std::exit runs no destructor: the child's own data folder goes here.
        std::filesystem::remove_all(data.Root());
        std::exit(end);
      },
      ::testing::ExitedWithCode(kStartedWithoutPrintSupport), "");
}

}  // namespace
}  // namespace ledgerdesk::testing
