/*
 * Shows one day of a calculated month in framed windows over the calendar, then puts the screen
 * back exactly as it was. ShowDayDetail saves the screen contents, window, cursor and pointer
 * state, then draws the title frame and a wait message. It presents them before the slow
 * ComputeMoonDay call so the message is seen. It then writes the five value rows, the
 * nearest-events line and a smaller events window. Finally it resets the console window to the
 * full screen, waits in WaitForDismissal for Esc or a right click, and restores each saved piece
 * of state.
 */
#include "calendar/day_detail.h"

#include <array>
#include <string>

#include "calendar/calendar_screen.h"
#include "calendar/moon_day.h"
#include "calendar/nearest_events.h"
#include "engine/real_to_text.h"
#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/key_or_mouse.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/dialog_settings.h"

namespace kv::calendar {

namespace {

using engine::Real;
using engine::RealToText;

// Console window corners as left, top, right, bottom; text inside it is addressed from column 1,
// row 1 of the window.
constexpr platform::WindowRect kDetailWindow{5, 7, 76, 21};
// Opened after the figures are written, so it covers those screen rows of the detail window rather
// than the other way round.
constexpr platform::WindowRect kEventsWindow{20, 16, 61, 20};
constexpr int kStartColumn = 2;
constexpr int kArrowColumn = 47;
constexpr int kEndColumn = 52;
// The new or full Moon text is right-aligned so that its last character falls on this column.
constexpr int kNewFullEndColumn = 68;
const std::string kDegree = "\xF8";

// One row of figures: its label and how a value is written.
struct ValueRow {
  std::string_view label;
  // Pointer to member, so one table row yields both the 0000Z and the 2400Z figure of a value.
  Real DayValues::*value;
  int decimals;
  std::string_view suffix;
};

// Table order is screen order: entry i is written on row i + 1 of the detail window.
const std::array<ValueRow, 5> kValueRows{{
    {"Earth-Moon separation.....0000Z: ", &DayValues::distanceKm, 0, " km."},
    {"Moon SemiDiameter.........0000Z: ", &DayValues::semiDiameter, 2, ""},
    {"Lunar Declination.........0000Z: ", &DayValues::declination, 1, "\xF8"},
    {"Sky temperature...........0000Z: ", &DayValues::skyTemp, 1, "\xF8K"},
    {"EME Degradation factor....0000Z: ", &DayValues::dgrd, 1, " dB"},
}};

// Padded with a space at each end; day comes from the caller, while weekday, month name and year
// come from the day's record.
std::string Title(const DayRecord& record, int day) {
  return " " + std::string(record.weekday) + ", " + std::string(record.monthName) + " " +
         screen::IntToText(day) + ", " + screen::IntToText(record.year) + " ";
}

// The window is set first, so ClrScr, the shadow and the frame all work inside the new rectangle
// in the new attribute.
void OpenWindow(platform::Machine& pc, const platform::WindowRect& r, std::string_view title,
                std::uint8_t attr, bool shadow) {
  pc.console.Window(r.left, r.top, r.right, r.bottom);
  pc.console.SetTextAttr(attr);
  pc.console.ClrScr();
  if (shadow) screen::DrawShadow(pc, 1);
  screen::DrawFrame(pc, title, screen::kSingleFrame, attr, attr);
}

void ShowValues(platform::Machine& pc, const MoonDay& moonDay, std::uint8_t attr) {
  for (std::size_t i = 0; i < kValueRows.size(); ++i) {
    const ValueRow& row = kValueRows[i];
    const int y = static_cast<int>(i) + 1;
    const Real start = moonDay.start.*row.value;
    const Real end = moonDay.end.*row.value;
    const std::string suffix(row.suffix);
    // Blanking the row first also erases the "Calculating... Please Wait." message, which shares
    // row 5 with the sky temperature row.
    screen::WriteCharsAt(pc, 1, y, kDetailWindow.Width(), ' ', attr);
    screen::WriteAt(pc, kStartColumn, y,
                    std::string(row.label) + RealToText(start, 0, row.decimals) + suffix, attr);
    // The first marker is used only when the 2400Z value is larger; equal values get the second
    // marker.
    screen::WriteAt(pc, kArrowColumn, y, end > start ? "(\x1E)" : "(\x1F)", attr);
    screen::WriteAt(pc, kEndColumn, y, "2400Z: " + RealToText(end, 0, row.decimals) + suffix, attr);
  }
}

void ShowNearestEvents(platform::Machine& pc, const NearestEvents& events, std::uint8_t attr) {
  screen::WriteAt(pc, kStartColumn, 7, events.perigeeApogee, attr);
  // Example: a 20-character text starts at column 49 and ends on column 68.
  const int column = kNewFullEndColumn - static_cast<int>(events.newFull.size()) + 1;
  screen::WriteAt(pc, column, 7, events.newFull, attr);
}

std::string StationLabel(const CalendarSettings& settings, const stations::StationFix& station1) {
  // The own call is shown only when station 1 carries the configured call; any other station is
  // labelled by its grid.
  return station1.call == settings.ownCall ? settings.ownCall : station1.grid;
}

// One event on row 3, two on rows 2 and 3, three on rows 1 to 3.
void ShowMoonEvents(platform::Machine& pc, const std::vector<std::string>& events,
                    std::string_view label, std::uint8_t frame, std::uint8_t text) {
  OpenWindow(pc, kEventsWindow, " Local Moon Events for " + std::string(label) + " ", frame, false);
  pc.console.SetTextAttr(text);
  // Events are bottom-aligned. AddEvent caps the list at kMaxMoonEvents, so the subtraction cannot
  // go below zero; an empty list would start on row 4 and write nothing.
  int row = static_cast<int>(kMaxMoonEvents - events.size()) + 1;
  for (const std::string& event : events) screen::CenterText(pc, event, row++);
}

// Esc or the right button.
void WaitForDismissal(platform::Machine& pc, const CalendarSettings& settings) {
  screen::MouseReading pointer;
  for (;;) {
    // pointer keeps the last mouse reading from one call to the next.
    const screen::KeyOrMouse input = screen::WaitForKeyOrMouse(pc, settings.mouse, pointer);
    if (input.IsKey(platform::key::kEsc) || input.IsClick(screen::MouseReading::Click::kRight))
      return;
    // Help returns to this loop, so the detail stays up until it is dismissed.
    if (input.IsExtended(platform::scan::kShiftF1)) {
      stations::OpenHelp(pc, DialogSettingsOf(settings), kCalendarHelpTopic);
    }
  }
}

}  // namespace

void ShowDayDetail(platform::Machine& pc, const CalendarSettings& settings,
                   const CalendarMonth& month, int day, const stations::StationFix& station1) {
  // Everything the detail disturbs is saved here and put back after dismissal.
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  const screen::WindowState window = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);
  const bool mouse = settings.mouse.Present();
  if (mouse) settings.mouse.showPointer(false);

  // days is indexed by day number from 1, so day must lie within the month.
  const DayRecord& record = month.days[day];
  const std::uint8_t frame = screen::ColorAttr(pc.console, screen::kBlue, screen::kYellow, false);
  const std::uint8_t text = screen::ColorAttr(pc.console, screen::kBlue, screen::kLightGray, false);
  // The shadow is drawn only on colour displays.
  OpenWindow(pc, kDetailWindow, Title(record, day), frame, !pc.console.Monochrome());
  screen::CenterText(pc, "Calculating... Please Wait.", 5);
  // The frame and wait message are presented before the calculation, which blocks until it is
  // done.
  pc.Present();

  const MoonDay moonDay =
      ComputeMoonDay(record.year, month.month, day, station1.radians, settings.bandMhz);
  ShowValues(pc, moonDay, text);
  ShowNearestEvents(pc, FindNearestEvents(month, day), text);
  ShowMoonEvents(pc, moonDay.events, StationLabel(settings, station1), frame, text);
  // Back to the full screen, so ShowHint can reach the title rows outside the detail window.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  // With a mouse no hint is shown, because the right button also dismisses the detail.
  if (!mouse) ShowHint(pc, "<Esc> to continue...");

  WaitForDismissal(pc, settings);
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, window);
  pc.screen.cursorShape = cursor;
  if (mouse) settings.mouse.showPointer(true);
}

}  // namespace kv::calendar
