#pragma once

#include <termios.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/frontend.h"
#include "platform/terminal/graphics_renderer.h"
#include "platform/terminal/key_backlog.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/terminal_signals.h"

namespace kv::platform {

// The real screen and keyboard: the terminal on standard input and output, in raw mode
// on its alternate screen for the life of the object. A terminal type without an entry
// in terminfo gets the basic set of sequences (cursor position, erase, the eight colours
// with bold for bright, the alternate screen and the cursor switched on and off).
class TerminalFrontend : public Frontend {
 public:
  static constexpr std::int64_t kFrameMs = 16;        // about 60 frames a second at most
  static constexpr std::int64_t kBlinkPhaseMs = 500;  // blinking flips twice a second
  static constexpr std::int64_t kEscapeWaitMs = 10;   // Esc alone or the start of a key?

  // Throws std::runtime_error("<programName> needs a terminal") when standard input or
  // output is not a terminal, and a like message when the terminal type (TERM) is unset
  // or names a terminal that cannot place the cursor.
  explicit TerminalFrontend(const std::string& programName = "kvtrack");
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void Present(const TextScreen& screen) override;
  // The graphics screen, as kitty or sixel pictures where the terminal takes them (asked
  // at the first switch; KV_GRAPHICS_OUTPUT=symbols|sixel|kitty decides instead), else
  // as Unicode symbols. One owner of the terminal at a time: the first graphics frame
  // clears the text, the first text frame after graphics clears the picture.
  void PresentGraphics(const graphics::GraphicsDriver& screen) override;
  // Throws ProgramExit{kUserBreakExitCode} on Ctrl+C or a break signal. Ctrl+Z stops
  // the program as in a shell. Keys wait while the terminal is too small.
  void Poll(KeyRing& keys, MouseDriver& mouse, std::chrono::milliseconds timeout) override;
  void DiscardTypedKeys() override { backlog_.Clear(); }
  bool HasMouse() const override { return hasMouse_; }
  void SetMouseReporting(bool on) override;
  void Shutdown(const TextScreen& finalScreen) override;
  void ReleaseTerminal() override;
  void ReclaimTerminal() override;

 private:
  std::string StartBytes() const;
  std::string RestoreBytes() const;
  void Restore();
  void EnterRawMode();
  void WriteAll(const std::string& bytes) const;
  void HandleSignals();
  void TakeTerminalBack();
  void Suspend();
  void ResumeAfterStop();
  void CheckSize();
  void RenderIfDue(std::int64_t now);
  int NextWaitMs(std::int64_t now, std::int64_t deadline) const;
  void ReadInput(std::int64_t now);
  bool Deliver(KeyRing& keys, MouseDriver& mouse);
  void ShowPictures();
  void ShowText();
  PictureMode AskPictureMode();
  void MakeGraphicsRenderer();

  termios saved_{};
  termios raw_{};
  bool active_ = false;
  bool released_ = false;
  bool kittyKeyboard_ = false;
  bool basicSet_ = false;  // the terminal type is unknown: basic sequences only
  bool hasMouse_ = false;
  bool mouseReporting_ = false;
  unsigned mouseButtons_ = 0;  // the buttons the reports say are down
  RendererOptions options_;
  ScreenRenderer renderer_;
  KeyDecoder decoder_;
  KeyBacklog backlog_;
  std::unique_ptr<TerminalSignals> signals_;

  std::unique_ptr<GraphicsRenderer> graphicsRenderer_;
  std::optional<PictureMode> pictureMode_;
  bool showingGraphics_ = false;
  graphics::GraphicsDriver latestGraphics_;
  std::uint64_t latestGraphicsRevision_ = 0;
  int columns_ = kScreenColumns;
  int rows_ = kScreenRows;
  int cellWidth_ = 10;
  int cellHeight_ = 20;

  TextScreen latest_;
  bool haveScreen_ = false;
  bool framePending_ = false;
  bool screenBlinks_ = false;
  bool tooSmall_ = false;
  bool blinkVisible_ = true;
  std::int64_t lastFrameMs_ = -kFrameMs;
  std::int64_t lastInputMs_ = 0;
};

}  // namespace kv::platform
