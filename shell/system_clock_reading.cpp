/*
 * Copies the machine's date and time, field by field, into the engine's clock record, narrowing
 * each int to 16 bits.
 */
#include "shell/system_clock_reading.h"

namespace kv::shell {

engine::UtcClock SystemNow(const platform::Machine& pc) {
  const platform::DateTime t = pc.Now();
  auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
  return {u16(t.year), u16(t.month),  u16(t.day),    u16(t.dayOfWeek),
          u16(t.hour), u16(t.minute), u16(t.second), u16(t.hundredths)};
}

}  // namespace kv::shell
