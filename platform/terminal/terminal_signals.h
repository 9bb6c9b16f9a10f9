#pragma once

#include <termios.h>

#include <string_view>

namespace kv::platform {

// The process's signal handling while the terminal is in raw mode. Break signals
// (SIGINT, SIGTERM, SIGHUP), resizes (SIGWINCH) and a continue (SIGCONT) only set a flag
// and wake the poll. Every other signal whose default action ends the process (crashes,
// SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, SIGXCPU, ...) puts the terminal back with bytes
// prepared beforehand and ends the process the default way; a stop (SIGTSTP) puts the
// terminal back, stops the process the default way and, once it runs again, reports a
// continue. Signals that were ignored or handled by someone else at start keep that. One
// at a time.
class TerminalSignals {
 public:
  // `restore` (at most 255 bytes) goes to `ttyFd` and `saved` is set back when the
  // process ends or stops by a signal.
  TerminalSignals(int ttyFd, const termios& saved, std::string_view restore);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  void SetCrashRestore(std::string_view restore);
  // While the terminal is lent to another program there is nothing to put back.
  void SetTerminalLent(bool lent);

  // Readable when a signal has arrived since the last Take*.
  int WakeFd() const;
  bool TakeBreak();
  bool TakeResize();
  // The process runs again after a stop: raw mode and the screen are to be set up anew.
  bool TakeContinue();
};

}  // namespace kv::platform
