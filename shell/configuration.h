#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/real.h"
#include "platform/machine.h"
#include "skeds/search_limits.h"

namespace kv::shell {

inline constexpr const char* kConfigurationFile = "KV_CFG.DAT";
inline constexpr int kConfigurationMissingExitCode = 499;
inline constexpr int kProgramKeyCount = 20;
inline constexpr int kConfigurationLines = 36;

// How many characters each text line holds: the reader takes that many, the writer
// writes no more.
inline constexpr std::size_t kOwnCallWidth = 12;
inline constexpr std::size_t kOwnGridWidth = 6;
inline constexpr std::size_t kDefaultFrequencyWidth = 4;
inline constexpr std::size_t kSwitchWidth = 3;  // audio alerts, sked alert
inline constexpr std::size_t kDisplayWidth = 5;
inline constexpr std::size_t kSearchDaysWidth = 10;
inline constexpr std::size_t kProgramKeyWidth = 45;

// Station 1's configured position: degrees, minutes, seconds; latitude north-positive,
// longitude west-positive.
struct ConfiguredPosition {
  int latDegrees = 0, latMinutes = 0, latSeconds = 0;
  int lonDegrees = 0, lonMinutes = 0, lonSeconds = 0;
};

// "KV_CFG.DAT", in file order (texts hold at most the width given).
struct Configuration {
  std::string ownCall;  // 12
  std::string ownGrid;  // 6
  int pageLength = 0;
  int band = 0;                  // MHz
  std::string defaultFrequency;  // 4
  ConfiguredPosition position;
  int toneHz = 0;
  int morseSpeed = 0;       // words per minute
  std::string audioAlerts;  // 3, "On" enables
  std::string skedAlert;    // 3, "On" enables
  std::string display;      // 5, "Mono" selects monochrome
  int utcOffset = 0;        // hours to add to the PC clock to get UTC
  std::string searchDays;   // 10, "Weekends" limits the sked search
  engine::Real searchElevationLimit = 0;
  engine::Real searchMaxNrLimit = 0;
  engine::Real searchDgrdLimit = 0;
  std::array<std::string, kProgramKeyCount> programKeys;  // 45 each

  // The exact, case-sensitive comparisons the program makes.
  bool AudioAlertsOn() const { return audioAlerts == "On"; }
  bool SkedAlertOn() const { return skedAlert == "On"; }
  bool Monochrome() const { return display == "Mono"; }
  bool WeekendsOnly() const { return searchDays == "Weekends"; }
};

// Reads the text of a configuration file; a value that cannot be read throws
// platform::ReadError with its line.
Configuration ParseConfiguration(std::string_view text);

// The sked search's limits at start-up and after Use Defaults: the configured ones, with
// station 2's elevation limit at 90 degrees.
skeds::SearchLimits DefaultSearchLimits(const Configuration& config);

// Reads "KV_CFG.DAT" from the current directory. A file that cannot be read, or a name
// that stands for no regular file of a sane size (a folder, a device), sounds 900 Hz for
// 700 ms and ends the program with exit code 499; a value that cannot be read
// ends it with the run time's invalid-format code, naming the file and line.
Configuration LoadConfiguration(platform::Machine& pc);

}  // namespace kv::shell
