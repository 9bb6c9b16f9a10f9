/*
 * Formats one search result as fixed columns. Before each figure is appended, the line is padded
 * out to that column's start. The padding width for Max NR and Dgrd is one less for two-digit
 * values, so their last digit stays in the same column. ResultLine then appends the note at its
 * column.
 */
#include "skeds/search_result_line.h"

#include <cmath>

#include "engine/real_to_text.h"
#include "screen/text_helpers.h"

namespace kv::skeds {

namespace {

using engine::Real;
using screen::PadRight;

// Two-digit figures (9.96 and more) start a column earlier, keeping the last digit in place.
constexpr Real kTwoDigits = 9.96L;

std::string TwoDigits(int value) {
  return screen::ZeroPad(screen::IntToText(value), 2);
}

std::string WholeDegrees(Real radians, int width) {
  // Truncates rather than rounds, so 45.9 degrees prints as 45.
  return engine::RealToText(std::trunc(radians * engine::kDegreesPerRadian), width, 0);
}

std::string AzimuthElevation(const engine::LocalCoordinates& moon) {
  return WholeDegrees(moon.azimuth, 3) + " " + WholeDegrees(moon.elevation, 2);
}

}  // namespace

std::string ResultLineFigures(const engine::UtcClock& time, const SearchStep& step) {
  // No degradation means a band other than 144 or 432 MHz. The empty figures then make ResultLine
  // empty as well.
  if (!step.degradation) return {};
  const Real maxNr = std::fabs(step.maxNr);
  const Real dgrd = *step.degradation;
  std::string line = PadRight(step.dayName.substr(0, 3), 6);
  line = PadRight(line + TwoDigits(time.month), 11);
  line = PadRight(line + TwoDigits(time.day), 16);
  line =
      PadRight(line + TwoDigits(time.hour) + TwoDigits(time.minute), maxNr < kTwoDigits ? 23 : 22);
  line = PadRight(line + engine::RealToText(maxNr, 0, 1) + " dB",
                  std::fabs(dgrd) < kTwoDigits ? 32 : 31);
  line = PadRight(line + engine::RealToText(dgrd, 0, 1) + " dB", 41);
  line = PadRight(line + AzimuthElevation(step.station1Moon), 50);
  line = PadRight(line + AzimuthElevation(step.station2Moon), 58);
  // After padding to 58, "NM" starts at column 59, where the note would otherwise begin.
  if (step.newMoon) line += "NM";
  return line;
}

std::string ResultLine(std::string_view figures, std::string_view note) {
  if (figures.empty()) return {};
  // The figures are padded to 58 characters so the note starts at column 59, and the note is cut
  // to 17 characters.
  return PadRight(figures, kResultNoteColumn - 1) + std::string(note.substr(0, kResultNoteLength));
}

}  // namespace kv::skeds
