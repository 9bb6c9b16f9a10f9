#include "calendar/printout_parameters.h"

#include <array>
#include <tuple>

#include "engine/clock_steps.h"

namespace kv::calendar {

namespace {

using engine::ClockField;

// A key that steps the start: the field it steps; upper case +1, lower case -1.
struct StartKey {
  char up;
  ClockField field;
};
constexpr std::array<StartKey, 4> kStartKeys{{
    {'Y', ClockField::kYear},
    {'M', ClockField::kMonth},
    {'D', ClockField::kDay},
    {'T', ClockField::kHour},
}};
constexpr std::array<StartKey, 4> kEndKeys{{
    {'E', ClockField::kYear},
    {'O', ClockField::kMonth},
    {'A', ClockField::kDay},
    {'I', ClockField::kHour},
}};

// +1 for the upper-case key, -1 for the lower-case one, 0 for neither.
int StepOf(char key, char up) {
  if (key == up) return +1;
  if (key == up + ('a' - 'A')) return -1;
  return 0;
}

// The end with one field stepped, carried by the clock's rules (an hour of 24 first becomes
// 0 of the next day).
PrintoutEnd StepEnd(const PrintoutEnd& end, ClockField field, int step) {
  engine::ClockOffset toHour;
  toHour.hours = static_cast<std::int16_t>(end.hour);
  const engine::UtcClock valid =
      engine::ApplyClockOffset(engine::ClockAt(end.year, end.month, end.day, 0), toHour);
  engine::ClockOffset offset;
  engine::StepClockField(field, step, offset);
  const engine::UtcClock t = engine::ApplyClockOffset(valid, offset);
  return {t.year, t.month, t.day, t.hour};
}

// An end before the start becomes the start. (Raising the fields one by one, the year first,
// would turn the day before the start into the same day a year later.)
void ClampEnd(PrintoutEnd& end, const engine::UtcClock& start) {
  const PrintoutEnd least{start.year, start.month, start.day, start.hour};
  auto fields = [](const PrintoutEnd& e) { return std::tie(e.year, e.month, e.day, e.hour); };
  if (fields(end) < fields(least)) end = least;
}

}  // namespace

PrintoutParameters StartParameters(const engine::UtcClock& systemNow, int utcHourOffset) {
  PrintoutParameters p;
  engine::InitUtcOffset(systemNow, utcHourOffset, p.start);
  const engine::UtcClock now = StartOf(p, systemNow);
  p.end = {now.year, now.month, now.day, kEndOfDay};
  return p;
}

engine::UtcClock StartOf(PrintoutParameters& parameters, const engine::UtcClock& systemNow) {
  engine::UtcClock t = engine::ApplyClockOffset(systemNow, parameters.start);
  t.minute = 0;
  t.second = 0;
  t.hundredths = 0;
  return t;
}

bool ApplyParameterKey(PrintoutParameters& parameters, char key,
                       const engine::UtcClock& systemNow) {
  ClockField endField = ClockField::kSecond;
  int endStep = 0;
  if (const int step = StepOf(key, 'N')) {
    parameters.increment += step * kIncrementStep;
    if (parameters.increment < kIncrementStep) parameters.increment = kIncrementStep;
  } else {
    bool found = false;
    for (const StartKey& k : kStartKeys) {
      if (const int s = StepOf(key, k.up)) {
        engine::StepClockField(k.field, s, parameters.start);
        found = true;
      }
    }
    for (const StartKey& k : kEndKeys) {
      if (const int s = StepOf(key, k.up)) {
        endField = k.field;
        endStep = s;
        found = true;
      }
    }
    if (!found) return false;
  }
  const engine::UtcClock start = StartOf(parameters, systemNow);
  parameters.end = StepEnd(parameters.end, endField, endStep);
  ClampEnd(parameters.end, start);
  return true;
}

}  // namespace kv::calendar
