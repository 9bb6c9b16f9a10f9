#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

namespace kv::platform::test {

// What a child on a pseudo-terminal did: its exit code (-1 when it did not exit) and all
// it wrote to the terminal.
struct PtyRun {
  int exitCode = -1;
  std::string output;
};

// Runs `child` (which ends with _exit) in a forked process on a fresh 80x25 pseudo-terminal
// of type xterm-256color. After each read `onOutput` sees all output so far and may answer
// on `master`. Reads until the child closes the terminal or 8 seconds have passed.
inline PtyRun RunOnPseudoTerminal(
    void (*child)(),
    const std::function<void(int master, const std::string& output)>& onOutput = {}) {
  PtyRun run;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    child();
    _exit(99);
  }
  if (pid < 0) return run;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < end) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 20) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // the child has closed the terminal
    run.output.append(buffer, static_cast<std::size_t>(n));
    if (onOutput) onOutput(master, run.output);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace kv::platform::test
