#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/graphics/graphics_driver.h"
#include "platform/key_ring.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace kv::platform {

// The virtual PC every program runs on: video memory, the text window, the BIOS keyboard,
// the clock, the speaker and the printer. A frontend shows the screen and supplies keys.
class Machine {
 public:
  Machine(Frontend& frontend, Clock& clock, Speaker& speaker, Printer& printer)
      : frontend_(frontend), clock_(clock), speaker_(speaker), printer_(printer) {}
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  TextScreen screen;
  Console console{screen};
  // The graphics adapter; while it is active the monitor shows its screen, not the text.
  graphics::GraphicsDriver graphics;

  // Keyboard, with the BIOS's rules: a read gives a character, or 0 and then the scan
  // code on the next read.
  bool KeyPressed();
  std::uint8_t ReadKey();
  // Appends a key to the keyboard buffer; false (and dropped) when the buffer is full.
  bool StuffKey(std::uint8_t ch, std::uint8_t scanCode);
  // Discards every key typed so far.
  void FlushKeys();
  // Shows the screen and waits until a key is pending, the mouse reported something, or
  // `ms` have passed.
  void WaitForInput(int ms);

  // The mouse driver, fed by the frontend's reports. It is present when the frontend can
  // report a mouse; the reports only come while some screen uses the mouse (MouseInUse).
  MouseDriver mouse;
  bool MousePresent() const { return frontend_.HasMouse(); }
  void BeginMouseUse();
  void EndMouseUse();

  // Time.
  DateTime Now() const { return clock_.Now(); }
  void SetClock(const DateTime& t) { clock_.Set(t); }
  std::int64_t MonotonicMs() const { return clock_.MonotonicMs(); }

  // Sound: a tone runs from Sound until NoSound; Delay lets time (and any tone) pass.
  void Sound(int hz) { speaker_.Sound(hz); }
  void NoSound() { speaker_.NoSound(); }
  void Delay(int ms);
  // Sound, Delay, NoSound.
  void Tone(int hz, int ms);

  Printer& printer() { return printer_; }

  // Lends the terminal to another program, which starts on the screen as it stands, and
  // takes it back (see Frontend).
  void ReleaseTerminal() {
    frontend_.Present(screen);
    frontend_.ReleaseTerminal();
  }
  void ReclaimTerminal() { frontend_.ReclaimTerminal(); }

  // Shows the screen now.
  void Present() { Show(); }
  // The last act of a program: hands the final screen to the frontend.
  void Shutdown() { frontend_.Shutdown(screen); }

 private:
  // Hands the frontend whichever screen the monitor shows.
  void Show();

  Frontend& frontend_;
  Clock& clock_;
  Speaker& speaker_;
  Printer& printer_;
  KeyRing keys_;
  int pendingScan_ = -1;
  int mouseUsers_ = 0;
};

// A screen that reads the mouse holds one of these for as long as it does; `use` false
// (no mouse, say) makes it hold nothing.
class MouseInUse {
 public:
  explicit MouseInUse(Machine& pc, bool use = true) : pc_(use ? &pc : nullptr) {
    if (pc_ != nullptr) pc_->BeginMouseUse();
  }
  ~MouseInUse() {
    if (pc_ != nullptr) pc_->EndMouseUse();
  }
  MouseInUse(const MouseInUse&) = delete;
  MouseInUse& operator=(const MouseInUse&) = delete;

 private:
  Machine* pc_;
};

}  // namespace kv::platform
