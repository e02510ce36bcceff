#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/test_desktop.h"

namespace ledgerdesk::testing {

// A temporary drive root with the data folder hinoki/ in it, removed at the
// end of the test. Files are named as in the data folder ("data03c.txt").
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Folder() const { return root_ / "hinoki"; }
  std::filesystem::path Path(std::string_view name) const { return Folder() / std::string(name); }

  // Writes UTF-8 text converted to code page 932, as the program's files are.
  void Write(std::string_view name, std::string_view utf8) const;
  // Writes the bytes exactly.
  void WriteBytes(std::string_view name, std::string_view bytes) const;
  // The file's bytes, and its text converted back to UTF-8.
  std::string Bytes(std::string_view name) const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;

  // Removes the data folder, as on a machine where it was never made.
  void RemoveFolder() const;

 private:
  std::filesystem::path root_;
};

// Lines joined with CR LF after each, as the program writes them.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

// The usual fixture: a data folder, a recording Desktop on it and an App.
class AppTest : public ::testing::Test {
 protected:
  DataFolder data;
  TestDesktop desktop{data.Root()};
  App app{desktop};
};

}  // namespace ledgerdesk::testing
