#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "screen/direct_write.h"
#include "screen/morse.h"
#include "stations/dialog_settings.h"
#include "stations/directory.h"
#include "stations/station_record.h"
#include "tests/support/temp_folder.h"

namespace kv::stations::test {

inline const std::string kDirectoryFileName = "KV3_DIR.DAT";

inline StationRecord Station(const std::string& call, const std::string& name,
                             const std::string& grid, const std::string& latitude,
                             const std::string& longitude, std::int32_t revision = 930125) {
  StationRecord record;
  record.call = call;
  record.name = name;
  record.grid = grid;
  record.latitude = latitude;
  record.longitude = longitude;
  record.telephone = "555-0100";
  record.equipment = "4X17EL 1KW";
  record.lastRevision = revision;
  return PaddedStationRecord(record);
}

inline std::string FileOf(const std::vector<StationRecord>& records) {
  std::string file;
  for (const StationRecord& record : records) {
    const StationRecordBytes bytes = EncodeStationRecord(record);
    file.append(bytes.begin(), bytes.end());
  }
  return file;
}

// The directory every dialog test works on. Record 1's stored Grid does not match its
// position; record 3 has a grid and no position; record 4 is a free slot.
inline std::vector<StationRecord> SampleStations() {
  return {
      Station("W1ZERO", "ZED", "FN31", "41.50 N", "73.00 W"),
      Station("QQ1EME", "ROBIN", "AA00", "42.50 N", "71.25 W"),
      Station("QQ2SKY", "  INGRID", "JO99AH", "59.33 N", "18.07 E", 951108),
      Station("W1AW", "HIRAM", "FN31", "", ""),
      Station("DELETED", "OLDNAME", "FN31", "", ""),
      Station("KW1X", "KIT", "EM10", "30.50 N", "97.00 W"),
  };
}

// A station folder with the sample directory loaded, a scripted PC and dialog settings
// that record the help topics asked for.
struct StationDialogTest : ::testing::Test {
  StationDialogTest() {
    folder.Write(kDirectoryFileName, FileOf(SampleStations()));
    LoadDirectoryIndex(h.pc, settings.morse, directory.index);
    settings.cursor = {6, 7};
    settings.help = [this](std::string_view topic) { helpTopics.emplace_back(topic); };
    h.pc.console.Window(1, 1, 80, 25);
    h.pc.console.ClrScr();
  }

  std::string File() const { return folder.Read(kDirectoryFileName); }
  void RemoveDirectoryFile() const { std::filesystem::remove(folder.Path() / kDirectoryFileName); }

  // What the speaker plays for a Morse word at the test's timing.
  std::vector<platform::headless::SoundSpan> MorseSpans(std::string_view word) const {
    platform::headless::HeadlessMachine other;
    screen::MorseWord(other.pc, settings.morse, word);
    return other.speaker.Spans();
  }

  // Blanks rows so that a test can see which cells a dialog writes.
  void FillRows(int fromRow, int toRow, char ch) {
    for (int row = fromRow; row <= toRow; ++row) screen::WriteCharsAt(h.pc, 1, row, 80, ch, 0x07);
  }

  testing::TempFolder folder;
  platform::headless::HeadlessMachine h;
  StationDirectory directory;
  DialogSettings settings;
  std::vector<std::string> helpTopics;
};

}  // namespace kv::stations::test
