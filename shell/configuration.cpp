/*
 * Reads the configuration as lines in a fixed order. After each text or number the rest of its
 * line is skipped, except on the position line, which holds six integers. LoadConfiguration reads
 * the file and turns a missing file into a program exit after a tone. A value that cannot be read
 * becomes an exit naming the file and the error.
 */
#include "shell/configuration.h"

#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/text_reader.h"

namespace kv::shell {

namespace {
// Far beyond any real configuration; a file larger than this is not one.
constexpr std::size_t kConfigurationMaxBytes = 1 << 20;

// The reader takes the text through ReadText with the field's width, then ReadLn drops whatever is
// left on the line.
std::string ReadTextLine(platform::TextReader& in, std::size_t width) {
  std::string text = in.ReadText(width);
  in.ReadLn();
  return text;
}

int ReadIntegerLine(platform::TextReader& in) {
  const int value = in.ReadInteger();
  in.ReadLn();
  return value;
}

engine::Real ReadRealLine(platform::TextReader& in) {
  const engine::Real value = in.ReadReal();
  in.ReadLn();
  return value;
}
}  // namespace

Configuration ParseConfiguration(std::string_view text) {
  platform::TextReader in(text);
  Configuration c;
  c.ownCall = ReadTextLine(in, kOwnCallWidth);
  c.ownGrid = ReadTextLine(in, kOwnGridWidth);
  c.pageLength = ReadIntegerLine(in);
  c.band = ReadIntegerLine(in);
  c.defaultFrequency = ReadTextLine(in, kDefaultFrequencyWidth);
  ConfiguredPosition& p = c.position;
  // A single ReadLn follows all six values, so they are expected on one line, which is how the
  // writer puts them.
  for (int* field :
       {&p.latDegrees, &p.latMinutes, &p.latSeconds, &p.lonDegrees, &p.lonMinutes, &p.lonSeconds}) {
    *field = in.ReadInteger();
  }
  in.ReadLn();
  c.toneHz = ReadIntegerLine(in);
  c.morseSpeed = ReadIntegerLine(in);
  c.audioAlerts = ReadTextLine(in, kSwitchWidth);
  c.skedAlert = ReadTextLine(in, kSwitchWidth);
  c.display = ReadTextLine(in, kDisplayWidth);
  c.utcOffset = ReadIntegerLine(in);
  c.searchDays = ReadTextLine(in, kSearchDaysWidth);
  c.searchElevationLimit = ReadRealLine(in);
  c.searchMaxNrLimit = ReadRealLine(in);
  c.searchDgrdLimit = ReadRealLine(in);
  // The last twenty lines fill programKeys in order. With the 16 lines before them, that makes the
  // 36 lines of kConfigurationLines.
  for (std::string& command : c.programKeys) command = ReadTextLine(in, kProgramKeyWidth);
  return c;
}

skeds::SearchLimits DefaultSearchLimits(const Configuration& config) {
  // The first field is true only for the exact text "Weekends". The three limits come straight
  // from the file.
  return {config.WeekendsOnly(), config.searchElevationLimit, config.searchMaxNrLimit,
          config.searchDgrdLimit, 90};
}

Configuration LoadConfiguration(platform::Machine& pc) {
  const auto text = platform::ReadFile(kConfigurationFile, kConfigurationMaxBytes);
  if (!text) {
    pc.Tone(900, 700);
    // The exit carries the missing-file code and an empty message.
    throw platform::ProgramExit{kConfigurationMissingExitCode, {}};
  }
  try {
    return ParseConfiguration(*text);
  } catch (const platform::ReadError& e) {
    throw platform::ProgramExit{platform::kInvalidNumericFormat,
                                std::string(kConfigurationFile) + " " + e.what() + "."};
  }
}

}  // namespace kv::shell
