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
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::array<int, 9> kAllSignals = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGSEGV,
                                            SIGBUS, SIGFPE,  SIGILL, SIGABRT};

// What the handlers may touch: plain data, set up before they are installed.
volatile std::sig_atomic_t gBreak = 0;
volatile std::sig_atomic_t gResize = 0;
int gTtyFd = -1;
termios gSaved{};
std::array<char, 256> gRestore{};
volatile std::sig_atomic_t gRestoreLength = 0;
std::array<int, 2> gWakePipe = {-1, -1};
std::array<struct sigaction, kAllSignals.size()> gPrevious{};

void Wake() {
  int savedErrno = errno;
  char byte = 1;
  [[maybe_unused]] ssize_t ignored = write(gWakePipe[1], &byte, 1);
  errno = savedErrno;
}

void OnBreak(int) {
  gBreak = 1;
  Wake();
}

void OnResize(int) {
  gResize = 1;
  Wake();
}

void OnCrash(int signal) {
  [[maybe_unused]] ssize_t ignored = write(gTtyFd, gRestore.data(), gRestoreLength);
  tcsetattr(gTtyFd, TCSANOW, &gSaved);
  // SA_RESETHAND has put the default action back: this ends the process as the
  // signal would have.
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  auto index = std::find(kAllSignals.begin(), kAllSignals.end(), signal) - kAllSignals.begin();
  sigaction(signal, &action, &gPrevious[index]);
}

void DrainWakePipe() {
  std::array<char, 64> bytes;
  while (read(gWakePipe[0], bytes.data(), bytes.size()) > 0) {
  }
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
  SetCrashRestore(restore);
  for (int signal : kBreakSignals) Install(signal, OnBreak, 0);
  Install(SIGWINCH, OnResize, SA_RESTART);
  for (int signal : kCrashSignals) Install(signal, OnCrash, SA_RESETHAND | SA_NODEFER);
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = 0; i < kAllSignals.size(); ++i)
    sigaction(kAllSignals[i], &gPrevious[i], nullptr);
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

int TerminalSignals::WakeFd() const {
  return gWakePipe[0];
}

bool TerminalSignals::TakeBreak() {
  DrainWakePipe();
  bool happened = gBreak != 0;
  gBreak = 0;
  return happened;
}

bool TerminalSignals::TakeResize() {
  DrainWakePipe();
  bool happened = gResize != 0;
  gResize = 0;
  return happened;
}

}  // namespace kv::platform
