#pragma once

#include <array>
#include <string>

#include "engine/polarization.h"
#include "engine/real.h"
#include "engine/station_position.h"
#include "engine/utc_clock.h"
#include "graphics/graphics_display.h"
#include "graphics/graphics_screen_save.h"
#include "platform/program_start.h"
#include "platform/text_screen.h"
#include "screen/help_hooks.h"
#include "screen/morse.h"
#include "screen/mouse.h"
#include "screen/printer_page.h"
#include "screen/window_state.h"
#include "shell/configuration.h"
#include "shell/main_screen.h"
#include "skeds/printer_switch.h"
#include "skeds/schedule_table.h"
#include "skeds/sequence_settings.h"
#include "skeds/sequence_tick.h"
#include "skeds/sked_editor.h"
#include "skeds/upcoming_sked.h"
#include "stations/directory.h"
#include "stations/station2_selection.h"
#include "stations/station_fix.h"
#include "stations/track_target.h"

namespace kv::shell {

// The mode and request flags of the realtime loop.
struct SessionFlags {
  // Modes.
  bool graphicsMode = false;
  bool worldDataShown = false;
  bool bigDigits = false;
  bool terrestrialDisplay = false;
  bool bestPolarizationRequest = false;
  // Requests, set by the key dispatcher and served at the end of the same pass.
  bool station1Request = false;
  bool station2Request = false;
  bool starRequest = false;
  bool loggingRequest = false;
  bool utilitiesRequest = false;
  bool parameterRequest = false;
  bool skedSearchRequest = false;
  bool exitRequest = false;
  // Graphics: the panels are due for a refresh; the slow parts (curves) are due.
  bool graphicsRedrawRequest = false;
  bool fiveMinuteRefreshDue = false;
};

// Everything the tracking session keeps between passes, owned by the program's main
// routine and handed to the loop and the dialogs.
struct Session {
  Configuration config;
  skeds::SearchLimits searchLimits;

  engine::ClockOffset clockOffset;
  engine::UtcClock utc;
  bool liveClock = true;
  SessionFlags flags;
  skeds::SequenceSettings sequence;
  skeds::SequenceState sequenceState;
  engine::Sense offsetSense = engine::Sense::kNone;  // of the last pass's spatial offset
  MainScreenMemory screenMemory;
  // The graphics tracking display, its saved image, and the instant of its last five-minute
  // refresh (day number plus fraction; 0 forces one).
  graphics::GraphicsDisplay graphicsDisplay;
  graphics::GraphicsScreenSave graphicsSave;
  engine::Real lastSlowRefresh = 0;

  skeds::ScheduleTable schedules;
  skeds::UpcomingSkedState upcomingSked;
  skeds::SkedEditorMemory skedEditor;  // the editor's view, kept for the whole run
  skeds::PrinterSwitch printer;

  stations::StationDirectory directory;
  stations::StationFix station1;
  stations::StationFix defaultStation1;  // the configured station, where Esc in F1 returns
  stations::Station2Selection station2;
  stations::TrackTarget target;

  screen::MorseTiming morse;
  screen::PrinterPage printerPage;  // lines on the printer's page, for every printout
  screen::MouseState mouse;
  std::string helpTopic;  // what Shift+F1 opens on the tracking console
  int lastKeyPage = 1;    // the key help page shown last
  std::array<screen::ScreenBuffer, 4> screenSaveBuffers{};
  platform::CursorShape savedCursor;
  bool fFlag = false;  // "-F" on the command line
  bool restartRequest = false;

  // Where programs started by name are found: kvtrack's own folder and the PATH.
  platform::ProgramPlaces programPlaces;
  // Shift+F1 and Alt+H of every screen, filled at start-up (SessionHelpHooks).
  screen::HelpHooks help;
};

// Puts the tracking session into its start state.
void ResetSession(Session& session);

}  // namespace kv::shell
