/*
 * Runs the F2 dialog for station 2 on the full screen, handing the prompt itself to the shared
 * station prompt with this dialog's layout. The outcome then decides what station 2 becomes:
 * cancelled with its box cleared on Esc, put back as it was after the cheat sheet on a special
 * entry, filled from the directory with a copy of the record, or placed from a grid or position
 * under the grid label. The window saved at the start is restored on every path.
 */
#include "stations/station2_dialog.h"

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/help_topics.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/cheat_sheet.h"
#include "stations/station_prompt.h"
#include "stations/tracking_box.h"

namespace kv::stations {

namespace {

// The call starts at column 35 on row 4, and the grid on the same row is right-aligned so that its
// last character falls on column 51.
constexpr int kCallColumn = 35;
constexpr int kGridEndColumn = 51;
constexpr int kCallRow = 4;
constexpr int kNameRow = 6;
constexpr int kNameCentreColumn = 43;
constexpr int kFirstLowerRow = 18;
constexpr int kLastLowerRow = 21;

void PrepareStation2Prompt(platform::Machine& pc) {
  DrawStation2Box(pc);
}

// The cannot-open message waits for any key rather than Esc. The one-space lead puts the call on
// row 6 in line with " NOT IN DIR FILE !" on row 7.
const StationPromptLayout kStation2Layout{
    .helpTopic = screen::topic::kStation2,
    .prepare = PrepareStation2Prompt,
    .clearColumn = 34,
    .clearWidth = 19,
    .prompt = {{{34, 4, "Call, Grid, or Lat"}, {34, 6, "(ESC = Cancel Stn2)"}}},
    .markerColumn = 34,
    .searchingColumn = 39,
    .cannotOpen = {{{36, 6, "Unable to open"},
                    {36, 7, "KV3_DIR.DAT !"},
                    {36, 8, "Press <Esc>..."}}},
    .cannotOpenWaitsForAnyKey = true,
    .notFoundColumn = 34,
    .notFoundLead = " ",
    .notFound = {{{34, 7, " NOT IN DIR FILE !"}, {34, 8, " Press <Esc>..."}}},
    .longitudePrompt = {{{34, 4, " Enter Longitude:"},
                         {34, 6, " (Decimal Degrees)"},
                         {34, 7, " (- for East)"}}},
    .longitudeEntry = {39, 8, ""},
    .longitudeLength = 13,
};

std::uint8_t Grey(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
}

void ShowCallAndGrid(platform::Machine& pc, const StationFix& fix) {
  screen::WriteAt(pc, kCallColumn, kCallRow, fix.call, Grey(pc));
  // Right-aligns the grid, for example a 6-character grid starts at 51 + 1 - 6 = 46, and a
  // 4-character grid starts at 48.
  screen::WriteAt(pc, kGridEndColumn + 1 - static_cast<int>(fix.grid.size()), kCallRow, fix.grid,
                  Grey(pc));
}

void ShowName(platform::Machine& pc, const std::string& name) {
  // Centres on column 43 with integer division: a 12-character name starts at 43 - 6 = 37, and a
  // 5-character name at 43 - 2 = 41.
  const int column = kNameCentreColumn - static_cast<int>(name.size()) / 2;
  screen::WriteAt(pc, column, kNameRow, name, Grey(pc));
}

void ClearLowerRows(platform::Machine& pc) {
  for (int row = kFirstLowerRow; row <= kLastLowerRow; ++row) {
    screen::WriteCharsAt(pc, 1, row, platform::kScreenColumns, ' ', Grey(pc));
  }
}

void TakeFromDirectory(platform::Machine& pc, Station2Selection& station2,
                       const StationDirectory& directory, const DirectoryEntry& entry) {
  station2.fix = MakeStationFix(entry.call, entry.grid, entry.degrees);
  station2.fix.name = screen::Limit(entry.name, kFixNameWidth);
  station2.fromDirectory = true;
  // The selection keeps its own copy of the record that the lookup left in the directory buffer,
  // and the F9 information screen reads that copy.
  station2.record = directory.buffer.record;
  ShowCallAndGrid(pc, station2.fix);
  ShowName(pc, station2.fix.name);
}

// The cheat sheet, after which station 2 is what it was before the dialog.
void OpenCheatSheet(platform::Machine& pc, Station2Selection& station2, StationDirectory& directory,
                    const DialogSettings& settings, const std::string& pattern,
                    const Station2Selection& before) {
  CheatSheet(pc, directory, pattern, settings);
  // Only the flags set at the start of the dialog need undoing. The prompt never touches
  // `station2.fix`, so the fix is still the earlier one.
  station2.active = before.active;
  station2.fromDirectory = before.fromDirectory;
  if (station2.active) {
    ShowCallAndGrid(pc, station2.fix);
  } else {
    ClearStation2Box(pc);
  }
}

}  // namespace

void SelectStation2(platform::Machine& pc, Station2Selection& station2, StationDirectory& directory,
                    const DialogSettings& settings, bool lowerPanelBlanked) {
  const screen::WindowState state = screen::SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  // `before` is taken before the flags change, so OpenCheatSheet can put them back. fromDirectory
  // starts false, so only the directory case marks the fix as coming from the directory.
  const Station2Selection before = station2;
  station2.active = true;
  station2.fromDirectory = false;
  // The caller passes true when rows 18 to 21 are already blank, so they are not cleared twice.
  if (!lowerPanelBlanked) ClearLowerRows(pc);

  const StationEntryOutcome outcome = RunStationPrompt(pc, directory, kStation2Layout, settings);
  switch (outcome.kind) {
    case StationEntryOutcome::Kind::kQuit:
      ClearStation2Box(pc);
      station2.active = false;
      break;
    case StationEntryOutcome::Kind::kSpecial:
      OpenCheatSheet(pc, station2, directory, settings, outcome.entry, before);
      break;
    case StationEntryOutcome::Kind::kDirectory:
      TakeFromDirectory(pc, station2, directory, outcome.directory);
      break;
    case StationEntryOutcome::Kind::kPosition:
      // MakeStationFix leaves the name empty, so a name from an earlier directory hit is dropped,
      // and fromDirectory stays false from the start of the dialog.
      station2.fix = MakeStationFix(kStation2GridLabel, outcome.grid, outcome.degrees);
      ShowCallAndGrid(pc, station2.fix);
      break;
  }
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
