#pragma once

#include <termios.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/terminal_signals.h"

namespace kv::platform {

// The real screen and keyboard: the terminal on standard input and output, in raw mode
// on its alternate screen for the life of the object.
class TerminalFrontend : public Frontend {
 public:
  static constexpr std::int64_t kFrameMs = 16;        // about 60 frames a second at most
  static constexpr std::int64_t kBlinkPhaseMs = 500;  // blinking flips twice a second
  static constexpr std::int64_t kEscapeWaitMs = 10;   // Esc alone or the start of a key?

  // Throws std::runtime_error("<programName> needs a terminal") when standard input or
  // output is not a terminal.
  explicit TerminalFrontend(const std::string& programName = "kvtrack");
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void Present(const TextScreen& screen) override;
  // Throws ProgramExit{kUserBreakExitCode} on Ctrl+C or a break signal.
  void Poll(KeyRing& keys, MouseDriver& mouse, std::chrono::milliseconds timeout) override;
  bool HasMouse() const override { return hasMouse_; }
  void SetMouseReporting(bool on) override;
  void Shutdown(const TextScreen& finalScreen) override;
  void ReleaseTerminal() override;
  void ReclaimTerminal() override;

 private:
  std::string RestoreBytes() const;
  void Restore();
  void EnterRawMode();
  void WriteAll(const std::string& bytes) const;
  void HandleSignals();
  void CheckSize();
  void RenderIfDue(std::int64_t now);
  int NextWaitMs(std::int64_t now, std::int64_t deadline) const;
  void ReadInput(std::int64_t now);
  bool Deliver(KeyRing& keys, MouseDriver& mouse);

  termios saved_{};
  termios raw_{};
  bool active_ = false;
  bool released_ = false;
  bool kittyKeyboard_ = false;
  bool hasMouse_ = false;
  bool mouseReporting_ = false;
  unsigned mouseButtons_ = 0;  // the buttons the reports say are down
  RendererOptions options_;
  ScreenRenderer renderer_;
  KeyDecoder decoder_;
  std::unique_ptr<TerminalSignals> signals_;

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
