/*
 * Runs the text-mode station prompt that the station dialogs share, each supplying its own layout.
 * Each round redraws the prompt, reads an entry after the marker and classifies it. Esc and
 * special entries return at once, a call is looked up in the directory, a grid square is
 * converted, and a latitude leads to a second line for the longitude. A failed round yields no
 * outcome and the loop draws the prompt again; the prompt rows are cleared before every return.
 */
#include "stations/station_prompt.h"

#include <optional>

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/console_line.h"
#include "stations/decimal_number.h"
#include "stations/entry_kind.h"
#include "stations/input_line.h"
#include "stations/station_fix.h"
#include "stations/tracking_box.h"
#include "stations/unsaved_completion_notice.h"

namespace kv::stations {

namespace {

using Outcome = StationEntryOutcome;

// Every outcome carries the entry as typed, whatever its kind.
Outcome OutcomeOf(Outcome::Kind kind, const std::string& entry) {
  Outcome outcome;
  outcome.kind = kind;
  outcome.entry = entry;
  return outcome;
}

constexpr int kMarkerRow = 8;
constexpr int kSearchingRow = 6;
constexpr int kNotFoundRow = 6;
// The marker is two characters long, so the entry starts two columns to its right, for example at
// column 36 for station 2's marker at 34.
constexpr std::string_view kMarker = "\x10 ";

std::uint8_t PromptAttr(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
}

void WriteTexts(platform::Machine& pc, const auto& texts) {
  const std::uint8_t attr = PromptAttr(pc);
  for (const PlacedText& placed : texts)
    screen::WriteAt(pc, placed.column, placed.row, placed.text, attr);
}

void ClearPrompt(platform::Machine& pc, const StationPromptLayout& layout) {
  ClearPromptRows(pc, layout.clearColumn, layout.clearWidth);
}

void ShowPrompt(platform::Machine& pc, const StationPromptLayout& layout) {
  // The dialog's own preparation runs first, so its box is redrawn before the prompt rows are
  // blanked and written over.
  layout.prepare(pc);
  ClearPrompt(pc, layout);
  WriteTexts(pc, layout.prompt);
  screen::WriteAt(pc, layout.markerColumn, kMarkerRow, kMarker, PromptAttr(pc));
}

// The entry line right after the marker, typed in white.
std::string ReadEntry(platform::Machine& pc, const StationPromptLayout& layout,
                      const DialogSettings& settings) {
  pc.console.GotoXY(layout.markerColumn + static_cast<int>(kMarker.size()), kMarkerRow);
  screen::SetColors(pc.console, screen::kBlack, screen::kWhite, false);
  const std::string entry = ReadInputLine(pc, ' ', EntryLineSetup(settings, layout.helpTopic));
  // The entry is cut to 12 characters, the width of a fix's call.
  return screen::Limit(entry, kFixCallWidth);
}

void WaitForAnyKey(platform::Machine& pc) {
  // Polls every 500 ms without reading the key, so the key is still there for the next prompt.
  constexpr int kWaitMs = 500;
  while (!pc.KeyPressed()) pc.WaitForInput(kWaitMs);
}

std::optional<Outcome> LookUp(platform::Machine& pc, StationDirectory& directory,
                              const StationPromptLayout& layout, const DialogSettings& settings,
                              const std::string& call) {
  ClearPrompt(pc, layout);
  screen::WriteAt(pc, layout.searchingColumn, kSearchingRow, "Searching...", PromptAttr(pc));
  const int found = FindStation(directory, call);
  TellUnsavedCompletion(pc, directory, settings.morse);
  ClearPrompt(pc, layout);
  // An outcome comes only from a found call, and its entry is taken from the directory buffer
  // straight after the search. A directory that cannot be opened and a call that is not found both
  // end in nullopt, so the prompt comes back.
  if (found == kStationFound) {
    Outcome outcome = OutcomeOf(Outcome::Kind::kDirectory, call);
    outcome.directory = TakeDirectoryEntry(directory.buffer);
    return outcome;
  }
  if (found == kDirectoryCannotOpen) {
    SoundAlert(pc, settings, "?");
    WriteTexts(pc, layout.cannotOpen);
    if (layout.cannotOpenWaitsForAnyKey) {
      WaitForAnyKey(pc);
    } else {
      WaitForEsc(pc);
    }
  } else {
    // For station 2, for example, the lead " ", the call "ABC" and " is" give " ABC is" at column
    // 34 on row 6.
    screen::WriteAt(pc, layout.notFoundColumn, kNotFoundRow,
                    std::string(layout.notFoundLead) + call + " is", PromptAttr(pc));
    WriteTexts(pc, layout.notFound);
    SoundAlert(pc, settings, "NF");
    WaitForEsc(pc);
  }
  return std::nullopt;
}

std::optional<Outcome> PositionOutcome(const std::string& entry, std::string grid,
                                       const LatLon& degrees) {
  Outcome outcome = OutcomeOf(Outcome::Kind::kPosition, entry);
  outcome.grid = std::move(grid);
  outcome.degrees = degrees;
  return outcome;
}

std::optional<Outcome> FromGrid(const std::string& entry) {
  // The entry is cut to 6 characters before conversion. A grid that does not convert returns
  // nullopt without any message.
  const std::string grid = screen::Limit(entry, kFixGridWidth);
  const std::optional<LatLon> degrees = GridToLatLon(grid);
  if (!degrees) return std::nullopt;
  return PositionOutcome(entry, grid, *degrees);
}

// The latitude typed, then the longitude on a plain line; either not a number brings the
// prompt back without a message.
std::optional<Outcome> ReadPosition(platform::Machine& pc, const StationPromptLayout& layout,
                                    const DialogSettings& settings, const std::string& entry) {
  screen::ShowCursor(pc, settings.cursor);
  ClearPrompt(pc, layout);
  // The latitude comes from the entry already typed. If it is not a number, the longitude is never
  // asked for.
  const std::optional<engine::Real> latitude = ReadDecimalNumber(entry);
  if (!latitude) return std::nullopt;
  WriteTexts(pc, layout.longitudePrompt);
  pc.console.GotoXY(layout.longitudeEntry.column, layout.longitudeEntry.row);
  screen::SetColors(pc.console, screen::kBlack, screen::kWhite, false);
  const std::optional<engine::Real> longitude =
      ReadDecimalNumber(ReadConsoleLine(pc, layout.longitudeLength));
  screen::HideCursor(pc);
  ClearPrompt(pc, layout);
  if (!longitude) return std::nullopt;
  // The grid is worked out from the position, and the degrees are stored exactly as typed.
  return PositionOutcome(entry, LatLonToGrid(*latitude, *longitude), {*latitude, *longitude});
}

}  // namespace

StationEntryOutcome RunStationPrompt(platform::Machine& pc, StationDirectory& directory,
                                     const StationPromptLayout& layout,
                                     const DialogSettings& settings) {
  for (;;) {
    ShowPrompt(pc, layout);
    const std::string entry = ReadEntry(pc, layout, settings);
    // Esc is checked before classification, so it never reaches ClassifyEntry.
    if (entry == kQuitEntry) {
      screen::HideCursor(pc);
      ClearPrompt(pc, layout);
      return OutcomeOf(Outcome::Kind::kQuit, entry);
    }
    std::optional<Outcome> outcome;
    switch (ClassifyEntry(entry)) {
      case EntryKind::kSpecial:
        ClearPrompt(pc, layout);
        return OutcomeOf(Outcome::Kind::kSpecial, entry);
      case EntryKind::kCallSign:
        outcome = LookUp(pc, directory, layout, settings, entry);
        break;
      case EntryKind::kGridSquare:
        outcome = FromGrid(entry);
        break;
      case EntryKind::kLatitude:
        outcome = ReadPosition(pc, layout, settings, entry);
        break;
    }
    // A nullopt outcome goes round the loop again and redraws the prompt.
    if (outcome) {
      ClearPrompt(pc, layout);
      return *outcome;
    }
  }
}

}  // namespace kv::stations
