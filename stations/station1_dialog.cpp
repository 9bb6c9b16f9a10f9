/*
 * Handles the station-1 entry. SelectStation1 widens the window to the whole screen and runs the
 * shared station prompt with a layout giving where station 1's texts go. It then turns the outcome
 * into station1 and redraws station 1's call, grid and empty value fields before restoring the
 * saved window. The layout's prepare hook blanks the message row and draws a divider before the
 * prompt appears.
 */
#include "stations/station1_dialog.h"

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/help_topics.h"
#include "screen/window_state.h"
#include "stations/station_prompt.h"

namespace kv::stations {

namespace {

constexpr int kCallColumn = 4;
constexpr int kGridEndColumn = 28;
constexpr int kCallRow = 4;
constexpr int kDividerColumn = 10;
constexpr int kDividerRow = 5;
constexpr int kDividerLength = 15;
constexpr int kMessageRow = 21;

void PrepareStation1Prompt(platform::Machine& pc) {
  const std::uint8_t plain =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  screen::WriteCharsAt(pc, 1, kMessageRow, platform::kScreenColumns, ' ', plain);
  const std::uint8_t frame =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false);
  // The divider covers columns 10 to 24 of row 5.
  screen::WriteCharsAt(pc, kDividerColumn, kDividerRow, kDividerLength, 196, frame);
}

const StationPromptLayout kStation1Layout{
    .helpTopic = screen::topic::kStation1,
    .prepare = PrepareStation1Prompt,
    .clearColumn = 2,
    .clearWidth = 29,
    .prompt = {{{3, 4, "  Call, Grid, or Latitude"}, {3, 6, "    (ESC = Default Stn)"}}},
    .markerColumn = 3,
    .searchingColumn = 12,
    .cannotOpen = {{{5, 6, "Unable to open"},
                    {5, 7, "KV3_DIR.DAT file !"},
                    {5, 8, "Press <Esc>..."}}},
    .cannotOpenWaitsForAnyKey = false,
    .notFoundColumn = 4,
    .notFoundLead = "",
    .notFound = {{{4, 7, "NOT IN DIR FILE !"}, {4, 8, "Press <ESC>..."}}},
    .longitudePrompt = {{{4, 4, "Enter Longitude:"},
                         {4, 6, "(Decimal Degrees)"},
                         {4, 7, "(- for East)"}}},
    .longitudeEntry = {9, 8, ""},
    .longitudeLength = 21,
};

// The call and grid in white, the labels under them, and the value fields emptied for
// the realtime loop.
void ShowStation1(platform::Machine& pc, const StationFix& station1) {
  const std::uint8_t white = screen::ColorAttr(pc.console, screen::kBlack, screen::kWhite, false);
  screen::WriteAt(pc, kCallColumn, kCallRow, station1.call, white);
  // The grid is right-aligned to end at column 28: a six-character grid starts at column 23.
  screen::WriteAt(pc, kGridEndColumn + 1 - static_cast<int>(station1.grid.size()), kCallRow,
                  station1.grid, white);
  const std::uint8_t grey =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  screen::WriteAt(pc, 7, 6, "AZ               EL", grey);
  screen::WriteAt(pc, 7, 7, "::               ::", grey);
  const std::uint8_t field = screen::ColorAttr(pc.console, screen::kBlue, screen::kWhite, true);
  // The two 8-wide value fields, columns 4 to 11 and 21 to 28, are blanked in blue for the loop to
  // fill.
  screen::WriteCharsAt(pc, 4, 8, 8, ' ', field);
  screen::WriteCharsAt(pc, 21, 8, 8, ' ', field);
}

}  // namespace

void SelectStation1(platform::Machine& pc, StationFix& station1, const StationFix& defaultStation1,
                    StationDirectory& directory, const DialogSettings& settings) {
  const screen::WindowState state = screen::SaveWindowState(pc);
  // The layout's positions are screen coordinates, so the window is widened to the whole screen
  // first; the saved state puts the caller's window back afterwards.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  const StationEntryOutcome outcome = RunStationPrompt(pc, directory, kStation1Layout, settings);
  switch (outcome.kind) {
    case StationEntryOutcome::Kind::kQuit:
      // Esc gives the default station 1, not the station as it was before the prompt.
      station1 = defaultStation1;
      break;
    case StationEntryOutcome::Kind::kSpecial:
      // A special entry leaves station1 unchanged; it is still redrawn below.
      break;
    case StationEntryOutcome::Kind::kDirectory:
      station1 =
          MakeStationFix(outcome.directory.call, outcome.directory.grid, outcome.directory.degrees);
      break;
    case StationEntryOutcome::Kind::kPosition:
      // A typed position has no call, so kStation1GridLabel is given as the call, together with
      // the grid and degrees the prompt produced.
      station1 = MakeStationFix(kStation1GridLabel, outcome.grid, outcome.degrees);
      break;
  }
  ShowStation1(pc, station1);
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
