#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace kv::platform {
namespace {

constexpr std::array<int, 3> kBreakSignals = {SIGINT, SIGTERM, SIGHUP};
// Crashes: the terminal is put back even where a tool (a sanitizer) handles them.
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The other signals whose default action ends the process (the real-time ones added at
// run time): handled only where nobody else has taken them.
constexpr std::array<int, 14> kEndingSignals = {SIGQUIT, SIGTRAP,   SIGSYS,  SIGXCPU, SIGXFSZ,
                                                SIGUSR1, SIGUSR2,   SIGPIPE, SIGALRM, SIGVTALRM,
                                                SIGPROF, SIGSTKFLT, SIGPOLL, SIGPWR};

// What the handlers may touch: plain data, set up before they are installed.
volatile std::sig_atomic_t gBreak = 0;
volatile std::sig_atomic_t gResize = 0;
volatile std::sig_atomic_t gContinue = 0;
volatile std::sig_atomic_t gLent = 0;
int gTtyFd = -1;
termios gSaved{};
std::array<char, 256> gRestore{};
volatile std::sig_atomic_t gRestoreLength = 0;
std::array<int, 2> gWakePipe = {-1, -1};
struct sigaction gStopAction {};
std::array<struct sigaction, NSIG> gPrevious{};
std::array<bool, NSIG> gInstalled{};

void Wake() {
  int savedErrno = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t ignored = write(gWakePipe[1], &byte, 1);
  errno = savedErrno;
}

// The terminal as it was before raw mode, with the prepared bytes.
void RestoreTerminal() {
  if (gLent) return;
  [[maybe_unused]] ssize_t ignored = write(gTtyFd, gRestore.data(), gRestoreLength);
  tcsetattr(gTtyFd, TCSANOW, &gSaved);
}

void OnBreak(int) {
  gBreak = 1;
  Wake();
}

void OnResize(int) {
  gResize = 1;
  Wake();
}

void OnContinue(int) {
  gContinue = 1;
  Wake();
}

void OnEnding(int signal) {
  RestoreTerminal();
  // SA_RESETHAND has put the default action back: this ends the process as the
  // signal would have.
  raise(signal);
}

void OnStop(int) {
  const int savedErrno = errno;
  RestoreTerminal();
  // Stop the default way, so that the shell sees a stopped job.
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &stop, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  // Running again (at once where no job control can stop the process).
  sigaction(SIGTSTP, &gStopAction, nullptr);
  gContinue = 1;
  Wake();
  errno = savedErrno;
}

struct sigaction ActionOf(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  return action;
}

void Install(int signal, const struct sigaction& action) {
  if (sigaction(signal, &action, &gPrevious[signal]) == 0) gInstalled[signal] = true;
}

// Only where the signal still has its default action.
void InstallIfDefault(int signal, const struct sigaction& action) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  Install(signal, action);
}

void DrainWakePipe() {
  std::array<char, 64> bytes;
  while (read(gWakePipe[0], bytes.data(), bytes.size()) > 0) {
  }
}

bool Take(volatile std::sig_atomic_t& flag) {
  DrainWakePipe();
  const bool happened = flag != 0;
  flag = 0;
  return happened;
}

}  // namespace

TerminalSignals::TerminalSignals(int ttyFd, const termios& saved, std::string_view restore) {
  if (pipe2(gWakePipe.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  }
  gTtyFd = ttyFd;
  gSaved = saved;
  gBreak = 0;
  gResize = 0;
  gContinue = 0;
  gLent = 0;
  gInstalled.fill(false);
  SetCrashRestore(restore);
  for (int signal : kBreakSignals) Install(signal, ActionOf(OnBreak, 0));
  Install(SIGWINCH, ActionOf(OnResize, SA_RESTART));
  Install(SIGCONT, ActionOf(OnContinue, SA_RESTART));
  gStopAction = ActionOf(OnStop, SA_RESTART);
  InstallIfDefault(SIGTSTP, gStopAction);
  const struct sigaction ending = ActionOf(OnEnding, SA_RESETHAND | SA_NODEFER);
  for (int signal : kCrashSignals) Install(signal, ending);
  for (int signal : kEndingSignals) InstallIfDefault(signal, ending);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) InstallIfDefault(signal, ending);
}

TerminalSignals::~TerminalSignals() {
  for (int signal = 1; signal < NSIG; ++signal) {
    if (gInstalled[signal]) sigaction(signal, &gPrevious[signal], nullptr);
  }
  gInstalled.fill(false);
  close(gWakePipe[0]);
  close(gWakePipe[1]);
  gWakePipe = {-1, -1};
}

void TerminalSignals::SetCrashRestore(std::string_view restore) {
  std::size_t length = std::min(restore.size(), gRestore.size());
  gRestoreLength = 0;  // a crash meanwhile writes nothing rather than half a string
  std::memcpy(gRestore.data(), restore.data(), length);
  gRestoreLength = static_cast<std::sig_atomic_t>(length);
}

void TerminalSignals::SetTerminalLent(bool lent) {
  gLent = lent ? 1 : 0;
}

int TerminalSignals::WakeFd() const {
  return gWakePipe[0];
}

bool TerminalSignals::TakeBreak() {
  return Take(gBreak);
}

bool TerminalSignals::TakeResize() {
  return Take(gResize);
}

bool TerminalSignals::TakeContinue() {
  return Take(gContinue);
}

}  // namespace kv::platform
