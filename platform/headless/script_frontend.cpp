/*
 * Replays the scripted events, one per waiting poll, and records every screen presented.
 */
#include "platform/headless/script_frontend.h"

#include "platform/program_exit.h"

namespace kv::platform::headless {

void ScriptFrontend::Present(const TextScreen& screen) {
  ++presentCount_;
  presented_ = screen;
  // A screen is added only when its cells differ from the last one kept, so presenting the same
  // screen again leaves a single entry.
  if (shown_.empty() || shown_.back().cells != screen.cells) shown_.push_back(screen);
}

void ScriptFrontend::Poll(KeyRing& keys, MouseDriver& mouse, std::chrono::milliseconds timeout) {
  // A zero timeout is a look without waiting, so it consumes no event.
  if (timeout.count() <= 0) return;
  if (events_.empty()) throw ScriptExhausted();
  Event event = events_.front();
  events_.pop_front();
  switch (event.kind) {
    case Event::kKey:
      keys.Push(event.key);
      break;
    case Event::kAdvance:
      clock_.Advance(event.ms);
      break;
    case Event::kBreak:
      throw ProgramExit{kUserBreakExitCode, {}};
    case Event::kMouse:
      // Without reports switched on the terminal keeps the mouse to itself.
      if (mousePresent_ && mouseReporting_) mouse.Report(event.column, event.row, event.buttons);
      break;
  }
}

void ScriptFrontend::Type(std::string_view text) {
  for (char c : text) Key(static_cast<std::uint8_t>(c));
}

}  // namespace kv::platform::headless
