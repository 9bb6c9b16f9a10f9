#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/headless/fake_clock.h"

namespace kv::platform::headless {

// Thrown when the program waits for input the script does not have: the test fails at
// once instead of hanging.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the program waits for a key the script does not have") {}
};

// The scripted operator: keys typed and time passing, in order. Every wait of the program
// takes the next event; a look without waiting sees only keys already typed.
class ScriptFrontend : public Frontend {
 public:
  explicit ScriptFrontend(FakeClock& clock) : clock_(clock) {}

  void Present(const TextScreen& screen) override;
  void Poll(KeyRing& keys, MouseDriver& mouse, std::chrono::milliseconds timeout) override;
  bool HasMouse() const override { return mousePresent_; }
  void SetMouseReporting(bool on) override { mouseReporting_ = on; }
  void Shutdown(const TextScreen& finalScreen) override {
    finalScreen_ = finalScreen;
    shutDown_ = true;
  }
  // There is no terminal to lend: the screen another program would start on is kept.
  void ReleaseTerminal() override {
    ++lendCount_;
    lentScreen_ = presented_;
  }
  void ReclaimTerminal() override { ++reclaimCount_; }

  void Key(std::uint8_t ch, std::uint8_t scan = 0) {
    events_.push_back({Event::kKey, {ch, scan}, 0});
  }
  void ExtendedKey(std::uint8_t scan) { Key(0, scan); }
  void Type(std::string_view text);
  void Advance(std::int64_t ms) { events_.push_back({Event::kAdvance, {}, ms}); }
  // The operator has a mouse; without this call the PC has none.
  void SetMousePresent(bool present) { mousePresent_ = present; }
  // The pointer moves to a 1-based cell with these buttons down (none: just moving).
  void Mouse(int column, int row, unsigned buttons = 0) {
    events_.push_back({Event::kMouse, {}, 0, column, row, buttons});
  }
  // A press and the release of a button over a cell.
  void Click(int column, int row, unsigned button = kLeftButton) {
    Mouse(column, row, button);
    Mouse(column, row);
  }
  // The operator presses Ctrl+C: the wait ends the program with the user break.
  void Break() { events_.push_back({Event::kBreak, {}, 0}); }
  bool Finished() const { return events_.empty(); }

  // Whether the program has the mouse reports on right now.
  bool MouseReporting() const { return mouseReporting_; }
  const TextScreen& Presented() const { return presented_; }
  // Every screen presented so far, each change once, oldest first.
  const std::vector<TextScreen>& Shown() const { return shown_; }
  int PresentCount() const { return presentCount_; }
  bool ShutDown() const { return shutDown_; }
  const TextScreen& FinalScreen() const { return finalScreen_; }
  int LendCount() const { return lendCount_; }
  int ReclaimCount() const { return reclaimCount_; }
  // The screen the last program started on.
  const TextScreen& LentScreen() const { return lentScreen_; }

 private:
  struct Event {
    enum Kind { kKey, kAdvance, kBreak, kMouse } kind;
    KeyWord key;
    std::int64_t ms;
    int column = 1;
    int row = 1;
    unsigned buttons = 0;
  };
  FakeClock& clock_;
  std::deque<Event> events_;
  TextScreen presented_;
  std::vector<TextScreen> shown_;
  TextScreen finalScreen_;
  TextScreen lentScreen_;
  int presentCount_ = 0;
  int lendCount_ = 0;
  int reclaimCount_ = 0;
  bool shutDown_ = false;
  bool mousePresent_ = false;
  bool mouseReporting_ = false;
};

}  // namespace kv::platform::headless
