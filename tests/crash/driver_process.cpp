/*
 * Starts the crash driver as a child process, with its standard output coming back through a pipe
 * and its standard error going to a log file. It then reads the child's ready line, ends it and
 * reports how it ended. The constructor leaves the read end of the pipe in output_ for
 * WaitUntilReady. Kill and Wait both go through Reap, which turns the wait status into a short
 * text and keeps it in ended_, so a later call answers that text instead of waiting again. The
 * destructor kills a child not yet reaped and closes the pipe.
 */
#include "crash/driver_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include "support/file_bytes.h"

namespace ledgerdesk::crash {

DriverProcess::DriverProcess(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             std::filesystem::path errorLog)
    : errorLog_(std::move(errorLog)) {
  // argv[0] is the program path itself, followed by the caller's arguments in their order.
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers point into words, which stays alive until posix_spawn below has used them.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // O_CLOEXEC keeps both pipe ends out of the program the child execs; the dup2 action below gives
  // the child its own standard output copy, and dup2 does not carry the close-on-exec flag over.
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  output_ = pipeEnds[0];
  // Spawned rather than forked: a copy of this (sanitized, large) process
  // would cost more than the driver's whole start-up.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  // The child opens the log itself and truncates it, so each run's log holds only that run's
  // standard error.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int failed = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (failed != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start the crash driver " + program.string());
  }
}

DriverProcess::~DriverProcess() {
  // Only a started child that has not been reaped is killed; ended_ stays empty until Reap fills
  // it.
  if (pid_ > 0 && ended_.empty()) {
    // A destructor must not throw: a driver that cannot be reaped is left
    // to the system.
    try {
      Kill();
    } catch (const std::exception&) {
    }
  }
  if (output_ >= 0) ::close(output_);
}

// Reads until a newline has come, recomputing the time left before each poll, so timeout bounds
// the whole wait rather than each read. A child that closes its output (read gives 0), a timeout,
// a poll or read error, or a first line not starting with "ready " all give none.
std::optional<std::string> DriverProcess::WaitUntilReady(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string said;
  while (said.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd wanted{output_, POLLIN, 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(left.count()));
    // A signal interrupting poll or read is not an ending; the loop tries again with the time that
    // is left.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char buffer[64];
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    said.append(buffer, static_cast<std::size_t>(n));
  }
  constexpr std::string_view kReady = "ready ";
  if (!said.starts_with(kReady)) return std::nullopt;
  // Only the first line counts: for "ready 5\nmore", find gives 7 and substr(6, 1) answers "5".
  return said.substr(kReady.size(), said.find('\n') - kReady.size());
}

std::string DriverProcess::Kill() {
  // Once reaped, the pid may belong to some other process, so the stored ending is answered
  // without sending a signal.
  if (!ended_.empty()) return ended_;
  ::kill(pid_, SIGKILL);
  return Reap(0);
}

std::string DriverProcess::Wait() {
  if (!ended_.empty()) return ended_;
  return Reap(0);
}

std::string DriverProcess::Reap(int options) {
  int status = 0;
  pid_t reaped;
  do {
    // Options 0 blocks until the child ends; EINTR is retried, and any other failure or a
    // different pid throws.
    reaped = ::waitpid(pid_, &status, options);
  } while (reaped < 0 && errno == EINTR);
  if (reaped != pid_) throw std::runtime_error("cannot reap the crash driver");
  if (WIFSIGNALED(status)) {
    // SIGKILL reads as "killed", any other signal by number (SIGABRT gives "signal 6"), and a
    // normal end as "exit N".
    ended_ = WTERMSIG(status) == SIGKILL ? "killed" : "signal " + std::to_string(WTERMSIG(status));
  } else {
    ended_ = "exit " + std::to_string(WEXITSTATUS(status));
  }
  return ended_;
}

std::string DriverProcess::Errors() const {
  return testing::FileBytes(errorLog_);
}

}  // namespace ledgerdesk::crash
