#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <stdlib.h>

#include "platform/desktop.h"

namespace ledgerdesk::bench {

// A desktop with no one at it: the drive c:\ is a temporary folder with the
// data folder in it, removed at the end; dialogs are cancelled and message
// boxes only counted.
class QuietDesktop : public Desktop {
 public:
  QuietDesktop() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ledgerdesk-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    std::filesystem::create_directory(root_ / "hinoki");
  }
  ~QuietDesktop() override { std::filesystem::remove_all(root_); }

  void MsgBox(const std::string& prompt, const std::string&) override {
    ++messages;
    lastMessage = prompt;
  }
  bool ShowPrinterDialog() override { return false; }
  PageArea PrintableArea() const override { return kA4PortraitArea; }
  void Print(const PrintDocument&) override {}
  std::optional<std::filesystem::path> ShowSaveDialog(const std::string&,
                                                      const std::filesystem::path&) override {
    return std::nullopt;
  }
  void EndProgram() override {}
  std::filesystem::path DriveRoot() const override { return root_; }

  int messages = 0;
  std::string lastMessage;  // the prompt of the last message box

 private:
  std::filesystem::path root_;
};

}  // namespace ledgerdesk::bench
