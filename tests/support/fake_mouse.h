#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/machine.h"
#include "screen/text_mouse.h"

namespace kv::testing {

// A mouse whose moves and clicks happen at given times of the scripted clock; the script
// lets the time pass with Advance. Moving the pointer by program puts it there at once.
struct FakeMouse {
  struct Action {
    std::int64_t atMs;
    int column;
    int row;
    screen::MouseReading::Click click;
  };

  screen::TextMouse Hooks(platform::Machine& pc) {
    screen::TextMouse mouse;
    mouse.read = [this, &pc] {
      screen::MouseReading reading = pointer;
      if (!actions.empty() && actions.front().atMs <= pc.MonotonicMs()) {
        const Action a = actions.front();
        actions.pop_front();
        pointer.column = a.column;
        pointer.row = a.row;
        reading = pointer;
        reading.click = a.click;
      }
      return reading;
    };
    mouse.limit = [this](const platform::WindowRect& r) { limits.push_back(r); };
    mouse.moveTo = [this](int column, int row) {
      pointer.column = column;
      pointer.row = row;
      moves.emplace_back(column, row);
    };
    mouse.showPointer = [this](bool shown) { pointerShown = shown; };
    return mouse;
  }

  std::deque<Action> actions;
  screen::MouseReading pointer;
  std::vector<platform::WindowRect> limits;
  std::vector<std::pair<int, int>> moves;
  bool pointerShown = false;
};

}  // namespace kv::testing
