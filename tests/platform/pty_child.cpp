/*
 * Runs a callback in a forked child that owns a new pseudo-terminal, and lets the parent type into
 * it, resize it, read its modes and collect what it prints. The constructor forks. ReadFor is the
 * one polling read loop that WaitFor, Collect and Finish share, and it appends everything to
 * output_. Finish reaps the child and sets finished_, which tells the destructor whether it must
 * still kill and reap before it closes the master side.
 */
#include "tests/platform/pty_child.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace kv::platform {

PtyChild::PtyChild(const std::function<int()>& body, int columns, int rows, const char* term) {
  // The size is set before fork, so the child's first TIOCGWINSZ already sees it.
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    if (term != nullptr) {
      // Overwrites any inherited TERM, so the child's terminal type is the one the test chose.
      setenv("TERM", term, 1);
    } else {
      // A null term means TERM is absent, not empty.
      unsetenv("TERM");
    }
    // An exception leaving `body` ends the child with this code instead of unwinding into the
    // parent's test code.
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    // _exit skips atexit handlers and stdio flushing, so the forked copy of the test runner never
    // runs its teardown twice.
    _exit(code);
  }
}

PtyChild::~PtyChild() {
  // A child already reaped by Finish is not signalled again; otherwise it is killed and reaped so
  // no zombie is left.
  if (pid_ > 0 && !finished_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtyChild::Write(std::string_view bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    // An error or zero-byte write stops the loop and the unsent rest is dropped.
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void PtyChild::Resize(int columns, int rows) const {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

termios PtyChild::Mode() const {
  termios mode{};
  tcgetattr(master_, &mode);
  return mode;
}

void PtyChild::ReadFor(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done() && std::chrono::steady_clock::now() < end) {
    pollfd fd{master_, POLLIN, 0};
    // The 10 ms poll means `done` and the deadline are checked at least that often, even when
    // nothing arrives.
    if (poll(&fd, 1, 10) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return;  // the child has closed the terminal
    output_.append(buffer, static_cast<std::size_t>(n));
  }
}

bool PtyChild::WaitFor(std::string_view text, std::size_t from, std::chrono::milliseconds timeout) {
  const auto found = [&] {
    // Output before `from`, for example what was already seen before a keystroke, does not count
    // as a match.
    return output_.size() >= from && output_.find(text, from) != std::string::npos;
  };
  ReadFor(timeout, found);
  return found();
}

void PtyChild::Collect(std::chrono::milliseconds duration) {
  ReadFor(duration, [] { return false; });
}

int PtyChild::Finish(std::chrono::milliseconds timeout) {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so this only reports an ended
  // child.
  const auto ended = [&] { return waitpid(pid_, &status, WNOHANG) == pid_; };
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!ended()) {
    if (std::chrono::steady_clock::now() >= end) return -1;
    // Draining while waiting keeps the child from blocking on a full terminal buffer, which could
    // otherwise keep it from exiting. On timeout finished_ stays false, so the destructor kills
    // it.
    ReadFor(std::chrono::milliseconds(20), [] { return false; });
  }
  finished_ = true;
  // What the child wrote last may still wait in the terminal.
  for (;;) {
    pollfd fd{master_, POLLIN, 0};
    char buffer[4096];
    // A zero timeout takes only what is already buffered and then stops.
    if (poll(&fd, 1, 0) <= 0) break;
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    output_.append(buffer, static_cast<std::size_t>(n));
  }
  return status;
}

}  // namespace kv::platform
