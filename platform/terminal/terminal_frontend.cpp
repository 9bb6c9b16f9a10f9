#include "platform/terminal/terminal_frontend.h"

#include <chafa.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/program_exit.h"
#include "platform/terminal/final_screen_text.h"
#include "platform/terminal/picture_query.h"
#include "platform/terminal/terminfo_profile.h"

namespace kv::platform {
namespace {

// Alternate screen, no autowrap (the last column must not scroll), cursor hidden until
// the first frame places it, pasted text bracketed.
constexpr std::string_view kStartBytes = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?2004h";
// The question whether kitty's keyboard protocol is on offer (terminals that know it
// answer, others stay silent), and the switch to it.
constexpr std::string_view kKittyQuery = "\x1b[?u";
constexpr std::string_view kKittyPush = "\x1b[>1u";
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlZ = 26;
// Mouse reports of presses, releases, drags and plain moves, in the SGR form (cells as
// decimal numbers, so any screen size works). Switched off in the reverse order.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
// What another program may have left switched on or changed: colours, the character set,
// the scrolling region, application cursor keys and keypad, mouse and focus reports,
// bracketed paste. Put back before our own modes are set again.
constexpr std::string_view kLeftoverResets =
    "\x1b[0m\x1b(B\x1b[r\x1b[?1l\x1b>\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1005l"
    "\x1b[?1006l\x1b[?1015l\x1b[?1004l\x1b[?2004l";
// The other program starts on a cleared normal screen, and leaves it cleared.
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

// How long the terminal may take to answer the picture query.
constexpr std::int64_t kPictureQueryMs = 300;
// Kitty's pictures, all of them.
constexpr std::string_view kDeletePictures = "\x1b_Ga=d\x1b\\";

std::string TooSmallMessage(int columns, int rows) {
  return "\x1b[0m\x1b[2J\x1b[H\x1b[?25lThe terminal is " + std::to_string(columns) + " x " +
         std::to_string(rows) + ".\r\nPlease make it at least " + std::to_string(kScreenColumns) +
         " x " + std::to_string(kScreenRows) + ".";
}

// The terminal type as it may appear in a message: printable characters only.
std::string Printable(std::string_view text) {
  std::string shown;
  for (char c : text) shown += c >= 0x20 && c < 0x7F ? c : '?';
  return shown;
}

}  // namespace

TerminalFrontend::TerminalFrontend(const std::string& programName) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) {
    throw std::runtime_error(programName + " needs a terminal");
  }
  const char* term = std::getenv("TERM");
  std::string terminalType = term != nullptr ? term : "";
  const std::string needs = programName + " needs a terminal that can place the cursor";
  if (terminalType.empty()) throw std::runtime_error(needs + "; TERM is not set");
  TerminfoProfile profile = LoadTerminfoProfile(terminalType);
  // "unknown" says so itself; terminfo keeps it as a generic type it will not load.
  if (terminalType == "unknown" || (profile.known && !profile.cursorAddressing)) {
    throw std::runtime_error(needs + "; TERM=" + Printable(terminalType) + " cannot");
  }
  basicSet_ = !profile.known;
  for (const auto& [bytes, key] : profile.keys) decoder_.AddKeyString(bytes, key);
  decoder_.SetF11F12AreShiftF1F2(terminalType.starts_with("linux"));
  // The Linux console reports the mouse only through gpm and in the old byte form.
  hasMouse_ = profile.mouse && !terminalType.starts_with("linux");
  options_.brightViaBold = basicSet_ || profile.colours < 16;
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

std::string TerminalFrontend::StartBytes() const {
  std::string bytes(kStartBytes);
  if (!basicSet_) bytes += kittyKeyboard_ ? kKittyPush : kKittyQuery;
  return bytes;
}

void TerminalFrontend::EnterRawMode() {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw_);
  WriteAll(StartBytes());
  if (mouseReporting_) WriteAll(std::string(kMouseOn));
  CheckSize();  // the whole screen is repainted at the next frame
}

void TerminalFrontend::ReleaseTerminal() {
  if (!active_ || released_) return;
  released_ = true;
  signals_->SetTerminalLent(true);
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
  signals_->SetTerminalLent(false);
  // What the banner and the other program left on the normal screen goes, so that the
  // exit box is later shown there on its own.
  WriteAll(std::string(kClearScreen));
  TakeTerminalBack();
}

void TerminalFrontend::TakeTerminalBack() {
  WriteAll(std::string(kLeftoverResets));
  EnterRawMode();  // CheckSize repaints the whole screen at the next frame
}

void TerminalFrontend::Suspend() {
  // The terminal goes back before the stop is sent: a wrapper in the job (faketime, a
  // script) stops at once, and the shell writes its prompt as soon as it sees that.
  WriteAll(RestoreBytes());
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  signals_->SetTerminalLent(true);
  // As the terminal's own Ctrl+Z: the whole job stops, so the shell sees it stopped.
  kill(0, SIGTSTP);
  // Running again, or never stopped (no job control, the stop ignored): ours again.
  signals_->SetTerminalLent(false);
  signals_->TakeContinue();
  TakeTerminalBack();
}

// Whatever ran meanwhile (the shell, an editor) may have left modes of its own.
void TerminalFrontend::ResumeAfterStop() {
  if (signals_->TakeContinue() && active_ && !released_) TakeTerminalBack();
}

TerminalFrontend::~TerminalFrontend() {
  Restore();
}

void TerminalFrontend::SetMouseReporting(bool on) {
  if (!hasMouse_ || on == mouseReporting_) return;
  mouseReporting_ = on;
  mouseButtons_ = 0;
  if (active_ && !released_) WriteAll(std::string(on ? kMouseOn : kMouseOff));
}

std::string TerminalFrontend::RestoreBytes() const {
  // Mouse reports off whether or not they are on: a crash may come at any moment.
  std::string bytes = "\x1b[0m" + std::string(kMouseOff);
  if (kittyKeyboard_) bytes += "\x1b[<u";
  if (options_.cursorStyle) bytes += "\x1b[0 q";
  bytes += "\x1b[?2004l\x1b[?25h\x1b[?7h\x1b[?1049l";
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
  if (showingGraphics_) ShowText();
  latest_ = screen;
  haveScreen_ = true;
  framePending_ = true;
  screenBlinks_ = ScreenBlinks(screen);
  RenderIfDue(NowMs());
}

void TerminalFrontend::PresentGraphics(const graphics::GraphicsDriver& screen) {
  if (!showingGraphics_) ShowPictures();
  if (screen.Revision() != latestGraphicsRevision_) {
    latestGraphics_ = screen;
    latestGraphicsRevision_ = screen.Revision();
    framePending_ = true;
  }
  RenderIfDue(NowMs());
}

void TerminalFrontend::ShowPictures() {
  if (!pictureMode_) pictureMode_ = AskPictureMode();
  showingGraphics_ = true;
  screenBlinks_ = false;
  MakeGraphicsRenderer();
  latestGraphicsRevision_ = 0;
  WriteAll("\x1b[0m\x1b[2J\x1b[?25l");
}

void TerminalFrontend::ShowText() {
  showingGraphics_ = false;
  if (pictureMode_ == PictureMode::kKitty) WriteAll(std::string(kDeletePictures));
  renderer_.Invalidate();
  framePending_ = true;
}

PictureMode TerminalFrontend::AskPictureMode() {
  if (const char* forced = std::getenv("KV_GRAPHICS_OUTPUT")) {
    if (std::optional<PictureMode> mode = ParsePictureMode(forced)) return *mode;
  }
  WriteAll(std::string(kPictureQuery));
  std::string answer;
  const std::int64_t deadline = NowMs() + kPictureQueryMs;
  PictureQueryReply reply;
  for (std::int64_t now = NowMs(); now < deadline && !reply.complete; now = NowMs()) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(deadline - now)) <= 0) continue;
    std::array<char, 256> buffer;
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n > 0) answer.append(buffer.data(), static_cast<std::size_t>(n));
    reply = ParsePictureQueryReply(answer);
  }
  reply = ParsePictureQueryReply(answer);
  if (!reply.otherBytes.empty()) {
    decoder_.Feed(reply.otherBytes);
    lastInputMs_ = NowMs();
  }
  return ChoosePictureMode(reply);
}

void TerminalFrontend::MakeGraphicsRenderer() {
  GraphicsRendererOptions options;
  options.mode = pictureMode_.value_or(PictureMode::kSymbols);
  options.columns = columns_;
  options.rows = rows_;
  options.cellWidth = cellWidth_;
  options.cellHeight = cellHeight_;
  ChafaTermDb* db = chafa_term_db_get_default();
  ChafaTermInfo* info = chafa_term_db_detect(db, environ);
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
  chafa_term_info_supplement(info, fallback);
  graphicsRenderer_ = std::make_unique<GraphicsRenderer>(options, info);
  chafa_term_info_unref(fallback);
  chafa_term_info_unref(info);
}

void TerminalFrontend::RenderIfDue(std::int64_t now) {
  ResumeAfterStop();  // nothing is drawn into a terminal that is not ours again yet
  if (tooSmall_) return;
  if (showingGraphics_) {
    if (!framePending_ || now - lastFrameMs_ < kFrameMs || latestGraphicsRevision_ == 0) return;
    std::string bytes = graphicsRenderer_->Render(latestGraphics_);
    framePending_ = false;
    if (bytes.empty()) return;  // an empty frame starts no wait
    WriteAll(bytes);
    lastFrameMs_ = now;
    return;
  }
  if (!haveScreen_) return;
  bool blinkVisible = !screenBlinks_ || (now / kBlinkPhaseMs) % 2 == 0;
  bool blinkFlipped = blinkVisible != blinkVisible_;
  if (!framePending_ && !blinkFlipped) return;
  if (now - lastFrameMs_ < kFrameMs) return;
  blinkVisible_ = blinkVisible;
  std::string bytes = renderer_.Render(latest_, blinkVisible_);
  framePending_ = false;
  if (bytes.empty()) return;  // a frame that writes nothing delays the next one no more
  WriteAll(bytes);
  lastFrameMs_ = now;
}

void TerminalFrontend::CheckSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
  tooSmall_ = size.ws_col < kScreenColumns || size.ws_row < kScreenRows;
  columns_ = size.ws_col;
  rows_ = size.ws_row;
  if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
    cellWidth_ = size.ws_xpixel / size.ws_col;
    cellHeight_ = size.ws_ypixel / size.ws_row;
  }
  renderer_.Invalidate();
  if (showingGraphics_) MakeGraphicsRenderer();
  framePending_ = true;
  if (tooSmall_) WriteAll(TooSmallMessage(size.ws_col, size.ws_row));
}

void TerminalFrontend::HandleSignals() {
  if (signals_->TakeBreak()) throw ProgramExit{kUserBreakExitCode, {}};
  ResumeAfterStop();
  if (signals_->TakeResize()) CheckSize();
}

int TerminalFrontend::NextWaitMs(std::int64_t now, std::int64_t deadline) const {
  std::int64_t wait = deadline - now;
  if (decoder_.AwaitingMore()) wait = std::min(wait, lastInputMs_ + kEscapeWaitMs - now);
  if (framePending_ && (haveScreen_ || showingGraphics_) && !tooSmall_)
    wait = std::min(wait, lastFrameMs_ + kFrameMs - now);
  if (screenBlinks_ && !tooSmall_)
    wait = std::min(wait, (now / kBlinkPhaseMs + 1) * kBlinkPhaseMs - now);
  return static_cast<int>(std::max<std::int64_t>(wait, 0));
}

void TerminalFrontend::ReadInput(std::int64_t now) {
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n <= 0) return;
    decoder_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    lastInputMs_ = now;
    // Read on only while more is waiting: a terminal not in raw mode (just continued
    // after a stop) would block the next read.
    if (static_cast<std::size_t>(n) < buffer.size()) return;
    pollfd more{STDIN_FILENO, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0) return;
  }
}

namespace {
// The buttons down after a report, from those down before it.
unsigned ButtonsAfter(unsigned before, const MouseReport& report) {
  constexpr unsigned kBits[] = {kLeftButton, kMiddleButton, kRightButton};
  if (report.button >= 3) return 0;  // a move with no button down
  const unsigned bit = kBits[report.button];
  if (report.motion) return before | bit;  // a drag: that button is down
  return report.pressed ? before | bit : before & ~bit;
}
}  // namespace

// Keys go through the backlog into the ring, and wait there while the terminal is too
// small to show what they would do. Ctrl+C and Ctrl+Z act at once.
bool TerminalFrontend::Deliver(KeyRing& keys, MouseDriver& mouse) {
  bool mouseReported = false;
  while (auto input = decoder_.Next()) {
    if (auto* key = std::get_if<KeyWord>(&*input)) {
      if (key->ch == kCtrlC) throw ProgramExit{kUserBreakExitCode, {}};  // the user break
      if (key->ch == kCtrlZ) {
        Suspend();
        continue;
      }
      backlog_.Add(*key);
    } else if (std::holds_alternative<KittyKeyboardReply>(*input) && !kittyKeyboard_) {
      // Keys now come unambiguously: Esc is a sequence of its own, not a prefix.
      WriteAll(std::string(kKittyPush));
      kittyKeyboard_ = true;
      signals_->SetCrashRestore(RestoreBytes());
    } else if (const auto* report = std::get_if<MouseReport>(&*input)) {
      if (!mouseReporting_ || report->button >= 64) continue;  // late, or the wheel
      mouseButtons_ = ButtonsAfter(mouseButtons_, *report);
      mouse.Report(report->column, report->row, mouseButtons_);
      mouseReported = true;
    }
  }
  const bool keysIn = !tooSmall_ && backlog_.FeedInto(keys);
  return keysIn || mouseReported;
}

void TerminalFrontend::Poll(KeyRing& keys, MouseDriver& mouse, std::chrono::milliseconds timeout) {
  std::int64_t deadline = NowMs() + std::max<std::int64_t>(timeout.count(), 0);
  // Even a look without waiting takes in what the terminal has sent by now.
  bool looked = false;
  for (;;) {
    HandleSignals();
    std::int64_t now = NowMs();
    if (decoder_.AwaitingMore() && now - lastInputMs_ >= kEscapeWaitMs) decoder_.Expire();
    bool delivered = Deliver(keys, mouse);
    RenderIfDue(now);
    if (delivered || (now >= deadline && looked)) return;
    looked = true;

    std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {signals_->WakeFd(), POLLIN, 0}}};
    int ready = poll(fds.data(), fds.size(), NextWaitMs(now, deadline));
    if (ready < 0 && errno != EINTR) return;
    if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR)))
      throw ProgramExit{kUserBreakExitCode, {}};
    if (ready > 0 && (fds[0].revents & POLLIN)) ReadInput(NowMs());
  }
}

}  // namespace kv::platform
