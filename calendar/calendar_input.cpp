/*
 * Waits for the calendar's next input. Without a mouse it blocks on a key. With a mouse it polls:
 * a key comes first, then any pointer move or click, with one timer tick of waiting between polls.
 */
#include "calendar/calendar_input.h"

namespace kv::calendar {

namespace {

// One BIOS timer tick.
constexpr int kTickMs = 55;

CalendarInput KeyInput(platform::Machine& pc) {
  CalendarInput input;
  input.isKey = true;
  input.ch = pc.ReadKey();
  // A zero character marks an extended key, and its scan code is taken with a second read.
  if (input.ch == 0) input.scan = pc.ReadKey();
  return input;
}

}  // namespace

CalendarInput WaitForCalendarInput(platform::Machine& pc, const CalendarMouse& mouse,
                                   MouseReading& last) {
  if (!mouse.Present()) return KeyInput(pc);
  for (;;) {
    if (pc.KeyPressed()) return KeyInput(pc);
    const MouseReading now = mouse.read();
    const bool moved = now.column != last.column || now.row != last.row;
    // `last` is updated on every poll, so a move is always judged against the previous reading.
    last = now;
    if (moved || now.click != MouseReading::Click::kNone) {
      CalendarInput input;
      input.mouse = now;
      return input;
    }
    pc.WaitForInput(kTickMs);
  }
}

}  // namespace kv::calendar
