#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ledgerdesk::crash {

// One run of the crash driver as a child process, its standard output read
// through a pipe and its standard error kept in a file.
class DriverProcess {
 public:
  DriverProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                std::filesystem::path errorLog);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Waits until the driver says it is ready, and answers the entry number
  // it offers; none when it ended first or the time ran out.
  std::optional<std::string> WaitUntilReady(std::chrono::milliseconds timeout);

  // Kills the driver (if it still runs) and reaps it. Answers how it ended:
  // "killed", "exit 0", "exit 2", "signal 6", ...
  std::string Kill();
  // Reaps the driver once it ends by itself.
  std::string Wait();

  // What the driver wrote to its standard error.
  std::string Errors() const;

 private:
  std::string Reap(int options);

  pid_t pid_ = -1;
  int output_ = -1;
  std::filesystem::path errorLog_;
  std::string ended_;
};

}  // namespace ledgerdesk::crash
