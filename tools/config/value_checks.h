#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/real.h"

namespace kv::config {

// Each check returns what is wrong with a field's text, or nothing when it can be stored.
using Problem = std::optional<std::string>;

// Letters and digits, 1 to 12: the call also names the schedule file (CALL.SKD).
Problem CheckCall(std::string_view text);
// A Maidenhead square of 4 or 6 characters: AA00 or AA00AA, upper case.
Problem CheckGrid(std::string_view text);
// Printable characters only (texts may be empty).
Problem CheckPrintable(std::string_view text);
// Empty, or a command line naming a ".EXE" or ".COM" program (upper case, as kvtrack
// starts only those).
Problem CheckProgram(std::string_view text);

// A whole number written alone, in the file's range (-32768 to 32767).
std::optional<int> ReadWhole(std::string_view text);
Problem CheckWhole(std::string_view text, int lowest, int highest);
// A decimal number written alone, as the configuration reader accepts one.
std::optional<engine::Real> ReadDecimal(std::string_view text);
Problem CheckDecimal(std::string_view text, engine::Real lowest, engine::Real highest);

// A position as degrees, minutes and seconds: the sign of the degrees is the sign of the
// angle (north and west positive), minutes and seconds are not negative.
struct Dms {
  int degrees = 0;
  int minutes = 0;
  int seconds = 0;
};
// Reads "42 21 0 N", "33 52 S", "-33 52 0", "71 3 0 W", "151 12 30 E": up to three
// numbers and either a sign or a hemisphere letter. At 0 degrees kvtrack ignores the
// minutes and seconds, so there they must be 0.
struct PositionRead {
  Dms dms;
  Problem problem;
};
PositionRead ReadPosition(std::string_view text, bool latitude);
// "42 21 00 N", "071 03 00 W".
std::string PositionText(const Dms& dms, bool latitude);

}  // namespace kv::config
