/*
 * Runs the Moon printout screen. MoonPrintouts saves station 1, the window and the cursor, runs
 * PrintoutScreen, then puts all three back. PrintoutScreen draws a framed parameter panel, then
 * loops: it redraws every label and value, reads a key and acts on it. Enter builds a
 * PrintoutRequest and prints it, L opens station selection, Shift-F1 opens help, Esc leaves, and
 * any other key goes to ApplyParameterKey. The start is recomputed from the PC clock on every
 * redraw and print, so it follows the clock while the screen is open.
 */
#include "calendar/moon_printouts.h"

#include <array>
#include <string>

#include "calendar/moon_printout.h"
#include "calendar/printout_parameters.h"
#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/printer_status.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/dialog_settings.h"
#include "stations/station1_dialog.h"

namespace kv::calendar {

namespace {

using screen::ColorAttr;

// Screen coordinates of the panel; DrawValues writes relative to the window just inside its frame.
constexpr platform::WindowRect kPanel{5, 3, 40, 17};
constexpr platform::WindowRect kStationBox{1, 3, 31, 9};
constexpr int kLabelColumn = 2;
// Four-character values start at 30 and two-character values at 32, so both end at column 33,
// where the grid is right-aligned too.
constexpr int kDotsEndColumn = 31;
constexpr int kGridEndColumn = 33;
constexpr int kWideValueColumn = 30;
constexpr int kNarrowValueColumn = 32;

// The labels of rows 1-10: the letter between the tildes is the key.
constexpr std::array<std::string_view, 10> kLabels = {
    "~L~ocation",     "I~n~crement (minutes)", "Starting ~Y~ear", "Starting ~M~onth",
    "Starting ~D~ay", "Starting ~T~ime",       "Ending Y~e~ar",   "Ending M~o~nth",
    "Ending D~a~y",   "Ending T~i~me",
};

std::string Digits(int value, std::size_t width) {
  return screen::ZeroPad(screen::IntToText(value), width);
}

class PrintoutScreen {
 public:
  PrintoutScreen(platform::Machine& pc, const CalendarSettings& settings,
                 stations::StationFix& station1, const stations::StationFix& defaultStation1,
                 stations::StationDirectory& directory, screen::PrinterPage& page,
                 PrintoutSchedules schedules)
      : pc_(pc),
        settings_(settings),
        station1_(station1),
        defaultStation1_(defaultStation1),
        directory_(directory),
        page_(page),
        schedules_(schedules) {}

  void Run() {
    DrawScreen();
    parameters_ = StartParameters(Now(), settings_.utcHourOffset);
    for (;;) {
      DrawValues();
      // A key of 0 means an extended key; the second read takes its scan code, and only Shift-F1
      // acts on it.
      const std::uint8_t key = pc_.ReadKey();
      if (key == platform::key::kEsc) return;
      if (key == 0) {
        if (pc_.ReadKey() == platform::scan::kShiftF1) {
          stations::OpenHelp(pc_, DialogSettingsOf(settings_), kPrintoutsHelpTopic);
        }
      } else if (key == platform::key::kEnter) {
        Print();
        // The parameters go back to their start values after each print, so an edited period is
        // not kept.
        parameters_ = StartParameters(Now(), settings_.utcHourOffset);
      } else if (key == 'L' || key == 'l') {
        ChooseStation1();
      } else {
        // ApplyParameterKey returns false for any key it does not know, and that result is
        // ignored, so such keys only cause a redraw.
        ApplyParameterKey(parameters_, static_cast<char>(key), Now());
      }
    }
  }

 private:
  engine::UtcClock Now() const { return settings_.systemNow(); }

  void DrawScreen() {
    pc_.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
    const std::uint8_t body = ColorAttr(pc_.console, screen::kLightGray, screen::kBlack, true);
    pc_.console.ClrScr();
    screen::DrawFrame(pc_, " Moon Printouts ", screen::kDoubleFrame, body, body);
    DrawPanel();
  }

  void DrawPanel() {
    pc_.console.Window(kPanel.left, kPanel.top, kPanel.right, kPanel.bottom);
    const std::uint8_t panel = ColorAttr(pc_.console, screen::kBlue, screen::kLightGray, false);
    pc_.console.ClrScr();
    // The shadow is drawn only on a colour console.
    if (!pc_.console.Monochrome()) screen::DrawShadow(pc_, 1);
    screen::DrawFrame(pc_, " Parameters ", screen::kSingleFrame, panel, panel);
    const std::uint8_t white = ColorAttr(pc_.console, screen::kBlue, screen::kWhite, false);
    const std::uint8_t red = ColorAttr(pc_.console, screen::kBlue, screen::kLightRed, true);
    screen::WriteAt(pc_, 4, 12, "<Return>", red);
    screen::WriteAt(pc_, 12, 12, " to Start Printing!", white);
    screen::WriteAt(pc_, 4, 13, "<Esc>", red);
    screen::WriteAt(pc_, 9, 13, " to Quit!", white);
    // The full-screen window is restored so later writes use screen coordinates.
    pc_.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  }

  // A label with its key letter picked out, then dots up to the value column.
  void DrawLabel(int row, std::string_view label) {
    const std::uint8_t white = ColorAttr(pc_.console, screen::kBlue, screen::kWhite, false);
    const std::uint8_t red = ColorAttr(pc_.console, screen::kBlue, screen::kLightRed, true);
    const std::size_t open = label.find('~');
    const std::size_t close = label.find('~', open + 1);
    const std::string before(label.substr(0, open));
    const std::string after(label.substr(close + 1));
    const int keyColumn = kLabelColumn + static_cast<int>(before.size());
    screen::WriteAt(pc_, kLabelColumn, row, before, white);
    screen::WriteAt(pc_, keyColumn, row, label.substr(open + 1, 1), red);
    const int afterColumn = keyColumn + 1;
    const std::string dots(
        static_cast<std::size_t>(kDotsEndColumn - afterColumn + 1) - after.size(), '.');
    screen::WriteAt(pc_, afterColumn, row, after + dots + "   ", white);
  }

  void DrawValues() {
    // The window sits inside the frame, so row 1 is the first row inside the panel.
    pc_.console.Window(kPanel.left + 1, kPanel.top + 1, kPanel.right - 1, kPanel.bottom - 1);
    for (std::size_t i = 0; i < kLabels.size(); ++i) DrawLabel(static_cast<int>(i) + 1, kLabels[i]);
    const std::uint8_t green = ColorAttr(pc_.console, screen::kBlue, screen::kLightGreen, false);
    const std::uint8_t yellow = ColorAttr(pc_.console, screen::kBlue, screen::kYellow, false);
    const std::uint8_t cyan = ColorAttr(pc_.console, screen::kBlue, screen::kLightCyan, false);
    const std::string& grid = station1_.grid;
    // Right-aligned: a six-character grid starts at column 28.
    screen::WriteAt(pc_, kGridEndColumn - static_cast<int>(grid.size()) + 1, 1, grid, green);
    screen::WriteAt(pc_, kNarrowValueColumn, 2, Digits(parameters_.increment, 2), green);
    const engine::UtcClock start = StartOf(parameters_, Now());
    screen::WriteAt(pc_, kWideValueColumn, 3, Digits(start.year, 4), yellow);
    screen::WriteAt(pc_, kNarrowValueColumn, 4, Digits(start.month, 2), yellow);
    screen::WriteAt(pc_, kNarrowValueColumn, 5, Digits(start.day, 2), yellow);
    // The start minute is always 0, so "00" follows the hour.
    screen::WriteAt(pc_, kWideValueColumn, 6, Digits(start.hour, 2) + "00", yellow);
    const PrintoutEnd& end = parameters_.end;
    screen::WriteAt(pc_, kWideValueColumn, 7, Digits(end.year, 4), cyan);
    screen::WriteAt(pc_, kNarrowValueColumn, 8, Digits(end.month, 2), cyan);
    screen::WriteAt(pc_, kNarrowValueColumn, 9, Digits(end.day, 2), cyan);
    // hour * 100 turns the whole hour into hhmm, for example 24 into "2400".
    screen::WriteAt(pc_, kWideValueColumn, 10, Digits(end.hour * 100, 4), cyan);
    pc_.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  }

  void ChooseStation1() {
    // The whole screen is saved so the station box can be drawn over the panel and removed
    // afterwards.
    screen::ScreenBuffer saved;
    screen::SaveScreen(pc_, saved);
    pc_.console.Window(kStationBox.left, kStationBox.top, kStationBox.right, kStationBox.bottom);
    const std::uint8_t cyan = ColorAttr(pc_.console, screen::kBlack, screen::kLightCyan, false);
    pc_.console.ClrScr();
    screen::DrawFrame(pc_, " Station 1 ", screen::kDoubleFrame,
                      ColorAttr(pc_.console, screen::kBlack, screen::kLightGreen, false), cyan);
    pc_.console.Window(kStationBox.left, kStationBox.top, kStationBox.right, kStationBox.bottom);
    // Row 3 spans the box's full width: one end character, Width() - 2 fill characters, then the
    // other end.
    screen::WriteAt(pc_, 1, 3, "\xC7" + std::string(kStationBox.Width() - 2, '\xC4') + "\xB6",
                    cyan);
    pc_.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
    // A station chosen here stays in station1_ for later prints on this screen; MoonPrintouts
    // restores the caller's value on exit.
    stations::SelectStation1(pc_, station1_, defaultStation1_, directory_,
                             DialogSettingsOf(settings_));
    screen::RestoreScreen(pc_, saved);
  }

  void Print() {
    PrintoutRequest request;
    request.start = StartOf(parameters_, Now());
    request.end = parameters_.end;
    request.incrementMinutes = parameters_.increment;
    request.station1 = station1_.radians;
    request.bandMhz = settings_.bandMhz;
    // ownGrid is a view into settings_, which outlives the print call.
    request.ownGrid = settings_.ownGrid;
    request.pageLength = settings_.pageLength;
    request.skeds = schedules_;
    // The printer status indicator is updated after every line the printout sends.
    PrintMoonPrintout(pc_.printer(), page_, request, [this](bool ready) {
      screen::ShowPrinterStatus(pc_,
                                ready ? screen::PrinterState::kOn : screen::PrinterState::kNotReady,
                                settings_.morse, settings_.audioAlertsOn);
    });
  }

  platform::Machine& pc_;
  const CalendarSettings& settings_;
  stations::StationFix& station1_;
  const stations::StationFix& defaultStation1_;
  stations::StationDirectory& directory_;
  screen::PrinterPage& page_;
  PrintoutSchedules schedules_;
  PrintoutParameters parameters_;
};

}  // namespace

void MoonPrintouts(platform::Machine& pc, const CalendarSettings& settings,
                   stations::StationFix& station1, const stations::StationFix& defaultStation1,
                   stations::StationDirectory& directory, screen::PrinterPage& printerPage,
                   PrintoutSchedules schedules) {
  // Copied so a station chosen with L applies only while this screen is open.
  const stations::StationFix before = station1;
  const screen::WindowState window = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);
  PrintoutScreen(pc, settings, station1, defaultStation1, directory, printerPage, schedules).Run();
  station1 = before;
  screen::RestoreWindowState(pc, window);
  pc.screen.cursorShape = cursor;
}

}  // namespace kv::calendar
