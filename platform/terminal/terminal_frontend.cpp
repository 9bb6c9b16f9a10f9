#include "platform/terminal/terminal_frontend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/program_exit.h"
#include "platform/terminal/final_screen_text.h"
#include "platform/terminal/terminfo_profile.h"

namespace kv::platform {
namespace {

// Alternate screen, no autowrap (the last column must not scroll), cursor hidden until
// the first frame places it, and the question whether kitty's keyboard protocol is on
// offer (terminals that do not know it stay silent).
constexpr std::string_view kStartBytes = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?u";
constexpr std::string_view kKittyPush = "\x1b[>1u";
// What another program may have left switched on or changed: colours, the character set,
// the scrolling region, application cursor keys and keypad, mouse and focus reports,
// bracketed paste. Put back before our own modes are set again.
constexpr std::string_view kLeftoverResets =
    "\x1b[0m\x1b(B\x1b[r\x1b[?1l\x1b>\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1005l"
    "\x1b[?1006l\x1b[?1015l\x1b[?1004l\x1b[?2004l";
// The other program starts on a cleared normal screen.
constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool ScreenBlinks(const TextScreen& screen) {
  for (int i = 1; i < kScreenBytes; i += 2) {
    if (screen.cells[i] & 0x80) return true;
  }
  return false;
}

std::string TooSmallMessage(int columns, int rows) {
  return "\x1b[0m\x1b[2J\x1b[H\x1b[?25lThe terminal is " + std::to_string(columns) + " x " +
         std::to_string(rows) + ".\r\nPlease make it at least " + std::to_string(kScreenColumns) +
         " x " + std::to_string(kScreenRows) + ".";
}

}  // namespace

TerminalFrontend::TerminalFrontend(const std::string& programName) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) {
    throw std::runtime_error(programName + " needs a terminal");
  }
  const char* term = std::getenv("TERM");
  std::string terminalType = term != nullptr ? term : "";
  TerminfoProfile profile = LoadTerminfoProfile(terminalType);
  for (const auto& [bytes, key] : profile.keys) decoder_.AddKeyString(bytes, key);
  decoder_.SetF11F12AreShiftF1F2(terminalType.starts_with("linux"));
  options_.brightViaBold = profile.known && profile.colours < 16;
  options_.cursorStyle = profile.cursorStyle;
  renderer_ = ScreenRenderer(options_);

  raw_ = saved_;
  raw_.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw_.c_oflag &= ~OPOST;
  raw_.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw_.c_cflag = (raw_.c_cflag & ~(CSIZE | PARENB)) | CS8;
  raw_.c_cc[VMIN] = 0;  // reads return what has arrived; poll() does the waiting
  raw_.c_cc[VTIME] = 0;
  signals_ = std::make_unique<TerminalSignals>(STDOUT_FILENO, saved_, RestoreBytes());
  active_ = true;
  EnterRawMode();
}

void TerminalFrontend::EnterRawMode() {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw_);
  WriteAll(std::string(kStartBytes));
  if (kittyKeyboard_) WriteAll(std::string(kKittyPush));
  CheckSize();
}

void TerminalFrontend::ReleaseTerminal() {
  if (!active_ || released_) return;
  released_ = true;
  WriteAll(RestoreBytes());
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  // The other program starts where the PC's would have: on the screen as it stands
  // (written in the normal mode, where a line end also returns the carriage).
  std::string screen(kClearScreen);
  if (haveScreen_) screen += FinalScreenText(latest_, options_.brightViaBold);
  WriteAll(screen);
}

void TerminalFrontend::ReclaimTerminal() {
  if (!active_ || !released_) return;
  released_ = false;
  WriteAll(std::string(kLeftoverResets));
  EnterRawMode();  // CheckSize repaints the whole screen at the next frame
}

TerminalFrontend::~TerminalFrontend() {
  Restore();
}

std::string TerminalFrontend::RestoreBytes() const {
  std::string bytes = "\x1b[0m";
  if (kittyKeyboard_) bytes += "\x1b[<u";
  if (options_.cursorStyle) bytes += "\x1b[0 q";
  bytes += "\x1b[?25h\x1b[?7h\x1b[?1049l";
  return bytes;
}

void TerminalFrontend::Restore() {
  if (!active_) return;
  active_ = false;
  WriteAll(RestoreBytes());
  // TCSAFLUSH also throws away input nobody read, so it does not reach the shell.
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  signals_.reset();
}

void TerminalFrontend::Shutdown(const TextScreen& finalScreen) {
  if (!active_) return;
  Restore();
  WriteAll(FinalScreenText(finalScreen, options_.brightViaBold));
}

void TerminalFrontend::WriteAll(const std::string& bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; nothing left to show it to
    done += static_cast<std::size_t>(n);
  }
}

void TerminalFrontend::Present(const TextScreen& screen) {
  latest_ = screen;
  haveScreen_ = true;
  framePending_ = true;
  screenBlinks_ = ScreenBlinks(screen);
  RenderIfDue(NowMs());
}

void TerminalFrontend::RenderIfDue(std::int64_t now) {
  if (!haveScreen_ || tooSmall_) return;
  bool blinkVisible = !screenBlinks_ || (now / kBlinkPhaseMs) % 2 == 0;
  bool blinkFlipped = blinkVisible != blinkVisible_;
  if (!framePending_ && !blinkFlipped) return;
  if (now - lastFrameMs_ < kFrameMs) return;
  blinkVisible_ = blinkVisible;
  std::string bytes = renderer_.Render(latest_, blinkVisible_);
  if (!bytes.empty()) WriteAll(bytes);
  framePending_ = false;
  lastFrameMs_ = now;
}

void TerminalFrontend::CheckSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
  tooSmall_ = size.ws_col < kScreenColumns || size.ws_row < kScreenRows;
  renderer_.Invalidate();
  framePending_ = true;
  if (tooSmall_) WriteAll(TooSmallMessage(size.ws_col, size.ws_row));
}

void TerminalFrontend::HandleSignals() {
  if (signals_->TakeBreak()) throw ProgramExit{kUserBreakExitCode, {}};
  if (signals_->TakeResize()) CheckSize();
}

int TerminalFrontend::NextWaitMs(std::int64_t now, std::int64_t deadline) const {
  std::int64_t wait = deadline - now;
  if (decoder_.AwaitingMore()) wait = std::min(wait, lastInputMs_ + kEscapeWaitMs - now);
  if (framePending_ && haveScreen_ && !tooSmall_)
    wait = std::min(wait, lastFrameMs_ + kFrameMs - now);
  if (screenBlinks_ && !tooSmall_)
    wait = std::min(wait, (now / kBlinkPhaseMs + 1) * kBlinkPhaseMs - now);
  return static_cast<int>(std::max<std::int64_t>(wait, 0));
}

void TerminalFrontend::ReadInput(std::int64_t now) {
  std::array<char, 512> buffer;
  ssize_t n;
  while ((n = read(STDIN_FILENO, buffer.data(), buffer.size())) > 0) {
    decoder_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    lastInputMs_ = now;
  }
}

bool TerminalFrontend::Deliver(KeyRing& keys) {
  bool delivered = false;
  while (auto input = decoder_.Next()) {
    if (auto* key = std::get_if<KeyWord>(&*input)) {
      if (key->ch == 3) throw ProgramExit{kUserBreakExitCode, {}};  // Ctrl+C: the user break
      keys.Push(*key);
      delivered = true;
    } else if (std::holds_alternative<KittyKeyboardReply>(*input) && !kittyKeyboard_) {
      // Keys now come unambiguously: Esc is a sequence of its own, not a prefix.
      WriteAll(std::string(kKittyPush));
      kittyKeyboard_ = true;
      signals_->SetCrashRestore(RestoreBytes());
    }
    // Mouse reports wait for a mouse consumer; until then they are not asked for.
  }
  return delivered;
}

void TerminalFrontend::Poll(KeyRing& keys, std::chrono::milliseconds timeout) {
  std::int64_t deadline = NowMs() + std::max<std::int64_t>(timeout.count(), 0);
  for (;;) {
    HandleSignals();
    std::int64_t now = NowMs();
    if (decoder_.AwaitingMore() && now - lastInputMs_ >= kEscapeWaitMs) decoder_.Expire();
    bool delivered = Deliver(keys);
    RenderIfDue(now);
    if (delivered || now >= deadline) return;

    std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {signals_->WakeFd(), POLLIN, 0}}};
    int ready = poll(fds.data(), fds.size(), NextWaitMs(now, deadline));
    if (ready < 0 && errno != EINTR) return;
    if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR)))
      throw ProgramExit{kUserBreakExitCode, {}};
    if (ready > 0 && (fds[0].revents & POLLIN)) ReadInput(NowMs());
  }
}

}  // namespace kv::platform
