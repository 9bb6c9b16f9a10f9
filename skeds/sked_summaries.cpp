/*
 * Fills each schedule's summary and Dgrd text from the Moon's position at the schedule's key, for
 * station 1 from the inputs and for station 2 looked up by call in the directory.
 * ComputeSkedSummaries opens the directory reader once and hands it to Summarise for every entry.
 * When the reader cannot be opened, it reports the file as not found over a saved screen and sets
 * the texts without computing any figures. In that case summariesStale is left as it was.
 */
#include "skeds/sked_summaries.h"

#include <cmath>
#include <optional>

#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/path_figures.h"
#include "engine/real_to_text.h"
#include "platform/dos_error.h"
#include "screen/run_error_notice.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/directory_entry.h"
#include "stations/directory_file.h"
#include "stations/station_fix.h"

namespace kv::skeds {

namespace {

using engine::Real;

constexpr std::size_t kSummaryWidth = 30;
constexpr std::size_t kDgrdWidth = 10;
constexpr char kDegreeSign = '\xF8';

std::string WholeDegrees(Real radians, int width) {
  return engine::RealToText(std::trunc(radians * engine::kDegreesPerRadian), width, 0);
}

// "AAA EEE", or dashes for a Moon below the horizon; padded to 9.
std::string AzimuthElevation(const engine::LocalCoordinates& moon) {
  // A Moon below the horizon gets "---" plus " --", seven characters, padded to 9 like the
  // figures.
  const bool below = moon.elevation < 0;
  const std::string text = (below ? std::string("---") : WholeDegrees(moon.azimuth, 3)) + " " +
                           (below ? std::string(" --") : WholeDegrees(moon.elevation, 3));
  return screen::PadRight(text, 9);
}

bool IsKeyed(Real key) {
  // A key of 0 or the blank key marks a schedule with no time, which gets no figures.
  return key != 0 && key != kBlankSkedKey;
}

// The position of the last station of the index with this call whose record exists.
std::optional<engine::StationPosition> Station2Position(const stations::DirectoryIndex& index,
                                                        stations::DirectoryReader& reader,
                                                        const std::string& call) {
  // Counting down from size - 1 finds the last matching slot first. A slot whose record cannot be
  // read is skipped, and earlier matches are tried.
  for (std::size_t slot = index.size(); slot-- > 0;) {
    if (index[slot] != call) continue;
    stations::DirectoryRecordBuffer buffer;
    if (reader.Read(static_cast<std::int64_t>(slot), buffer.record) !=
        stations::RecordRead::kRead) {
      continue;
    }
    const stations::DirectoryEntry entry = stations::TakeDirectoryEntry(buffer);
    return stations::MakeStationFix(entry.call, entry.grid, entry.degrees).radians;
  }
  return std::nullopt;
}

void Summarise(SkedRecord& sked, const SkedSummaryInputs& inputs,
               stations::DirectoryReader& reader) {
  // The texts are cleared first, so an unkeyed schedule ends with both empty.
  sked.summary.clear();
  sked.dgrd.clear();
  if (!IsKeyed(sked.key)) return;
  const Real dayNumber = engine::Int(sked.key);
  // The key's integer part and its remainder are passed separately: a key of 12345.25 gives 12345
  // and 0.25.
  const engine::BodyPosition moon = engine::MoonPosition(dayNumber, sked.key - dayNumber);
  const engine::StationMoonView view1{inputs.station1,
                                      engine::LocateBody(inputs.station1, moon, true)};
  const std::optional<engine::StationPosition> station2 =
      Station2Position(*inputs.index, reader, sked.station);
  if (!station2) {
    // With station 2 not in the directory, the summary is kNoSummary and Dgrd stays empty.
    sked.summary = kNoSummary;
    return;
  }
  const engine::StationMoonView view2{*station2, engine::LocateBody(*station2, moon, true)};
  const engine::PolarizationFigures polarization =
      engine::ComputePolarizationFigures(view1, view2, engine::Sense::kNone);
  sked.summary =
      SkedSummaryText(view1.moon, view2.moon, polarization.offset.degrees, polarization.maxNr);
  sked.dgrd = screen::Limit(
      SkedDgrdText(engine::SkyAndPathFigures(moon.rightAscension, moon.distanceKm), inputs.bandMhz),
      kDgrdWidth);
}

}  // namespace

std::string SkedSummaryText(const engine::LocalCoordinates& station1Moon,
                            const engine::LocalCoordinates& station2Moon, Real offsetDegrees,
                            Real maxNr) {
  // The two positions take 18 columns. The offset (width 2) and its degree sign bring a two-digit
  // offset to 21, and the padding to 21 covers one digit. With four columns of NR and " dB", that
  // makes 28.
  std::string text = AzimuthElevation(station1Moon) + AzimuthElevation(station2Moon);
  if (station1Moon.elevation < 0 || station2Moon.elevation < 0) {
    // Either Moon below the horizon gives 18 + 10 = 28 characters, with no offset or NR.
    return text + "--- ------";
  }
  text += engine::RealToText(std::trunc(offsetDegrees), 2, 0) + kDegreeSign;
  text = screen::PadRight(text, 21) + engine::RealToText(std::fabs(maxNr), 4, 1) + " dB";
  return screen::Limit(text, kSummaryWidth);
}

std::string SkedDgrdText(const engine::SkyAndPath& sky, int bandMhz) {
  // Any band other than 144 takes the 432 MHz figure.
  return engine::RealToText(bandMhz == 144 ? sky.degradation144 : sky.degradation432, 0, 1);
}

void ComputeSkedSummaries(platform::Machine& pc, ScheduleTable& table,
                          const SkedSummaryInputs& inputs) {
  std::optional<stations::DirectoryReader> reader = stations::DirectoryReader::Open();
  if (!reader) {
    screen::ScreenBuffer saved;
    screen::SaveScreen(pc, saved);
    screen::ReportRunError(pc, inputs.morse, stations::kDirectoryFile, platform::kDosFileNotFound);
    screen::RestoreScreen(pc, saved);
    for (SkedRecord& sked : table.entries) {
      // Without the directory, keyed schedules get an empty summary and unkeyed ones get
      // kNoSummary.
      sked.summary = IsKeyed(sked.key) ? "" : std::string(kNoSummary);
      sked.dgrd.clear();
    }
    return;
  }
  for (SkedRecord& sked : table.entries) Summarise(sked, inputs, *reader);
  table.summariesStale = false;
}

}  // namespace kv::skeds
