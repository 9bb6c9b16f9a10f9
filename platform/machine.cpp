/*
 * Runs the keyboard, input waits, mouse use and delays of the virtual PC over the frontend. Each
 * wait first shows the current screen, so the frontend has it before input is polled.
 */
#include "platform/machine.h"

#include <chrono>

namespace kv::platform {

namespace {
// How long one wait for a key lasts before the frontend is asked again.
constexpr std::chrono::milliseconds kKeyWaitSlice{500};
}  // namespace

void Machine::Show() {
  if (graphics.Active()) {
    frontend_.PresentGraphics(graphics);
  } else {
    frontend_.Present(screen);
  }
}

bool Machine::KeyPressed() {
  // The second half of an extended key is still waiting, so a key counts as pressed without
  // polling.
  if (pendingScan_ >= 0) return true;
  Show();
  frontend_.Poll(keys_, mouse, std::chrono::milliseconds{0});
  return !keys_.Empty();
}

std::uint8_t Machine::ReadKey() {
  if (pendingScan_ >= 0) {
    auto scan = static_cast<std::uint8_t>(pendingScan_);
    pendingScan_ = -1;
    return scan;
  }
  while (keys_.Empty()) {
    Show();
    frontend_.Poll(keys_, mouse, kKeyWaitSlice);
  }
  KeyWord key = *keys_.Pop();
  // An extended key reads as 0 now and as its scan code on the next call: F1 gives 0, then 59.
  if (key.ch == 0) pendingScan_ = key.scan;
  return key.ch;
}

bool Machine::StuffKey(std::uint8_t ch, std::uint8_t scanCode) {
  return keys_.Push({ch, scanCode});
}

void Machine::FlushKeys() {
  frontend_.Poll(keys_, mouse, std::chrono::milliseconds{0});
  frontend_.DiscardTypedKeys();
  keys_.Clear();
  pendingScan_ = -1;
}

void Machine::WaitForInput(int ms) {
  if (pendingScan_ >= 0) return;
  Show();
  frontend_.Poll(keys_, mouse, std::chrono::milliseconds{ms});
}

void Machine::BeginMouseUse() {
  // Counts nested users, so reports switch on for the first user and off only when the last one
  // ends.
  if (mouseUsers_++ == 0) frontend_.SetMouseReporting(true);
}

void Machine::EndMouseUse() {
  if (mouseUsers_ > 0 && --mouseUsers_ == 0) frontend_.SetMouseReporting(false);
}

void Machine::Delay(int ms) {
  Show();
  speaker_.Wait(ms);
}

void Machine::Tone(int hz, int ms) {
  Sound(hz);
  Delay(ms);
  NoSound();
}

}  // namespace kv::platform
