#pragma once

#include <termios.h>

#include <string_view>

namespace kv::platform {

// The process's signal handling while the terminal is in raw mode. Break signals
// (SIGINT, SIGTERM, SIGHUP) and resizes (SIGWINCH) only set a flag and wake the
// poll; crashes (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) put the terminal back with
// bytes prepared beforehand and end the process the default way. One at a time.
class TerminalSignals {
 public:
  // `restore` (at most 255 bytes) goes to `ttyFd` and `saved` is set back on a crash.
  TerminalSignals(int ttyFd, const termios& saved, std::string_view restore);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  void SetCrashRestore(std::string_view restore);

  // Readable when a signal has arrived since the last Take*.
  int WakeFd() const;
  bool TakeBreak();
  bool TakeResize();
};

}  // namespace kv::platform
