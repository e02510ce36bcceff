#pragma once

// A named pipe in the place of a book's file: a reader that opens it the
// ordinary way, or reads it to its end, waits for a writer for ever.

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace ledgerdesk::testing {

inline void MakeNamedPipe(const std::filesystem::path& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Runs `step` on a thread of its own. A step still waiting after a while (a
// read stuck on the pipe) fails the test; the pipe then gets a writer that
// closes at once, so that the read ends and the test goes on. Whatever the
// step throws comes out here.
inline void RunWithoutWaitingOn(const std::filesystem::path& pipe,
                                const std::function<void()>& step) {
  std::future<void> done = std::async(std::launch::async, step);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "still waiting on the pipe " << pipe;
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
  done.get();
}

}  // namespace ledgerdesk::testing
