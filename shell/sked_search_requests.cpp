/*
 * Serves two requests of the realtime console, the search-parameters panel and the sked search,
 * and builds the setup the search takes from the session. Each serve function clears its request
 * first, saves the text screen in text mode, runs its dialog, then resets the full window and
 * colors and restores the screen. The sked search turns graphics mode off around itself and puts
 * station 2 back as it was. A station 2 picked only for the search therefore does not outlast it.
 */
#include "shell/sked_search_requests.h"

#include <utility>

#include "engine/utc_clock.h"
#include "screen/colors.h"
#include "shell/dialog_requests.h"
#include "shell/schedules.h"
#include "shell/station_requests.h"
#include "shell/system_clock_reading.h"
#include "skeds/search_parameters_panel.h"
#include "stations/station2_dialog.h"

namespace kv::shell {

namespace {

// The warning tone for a search started without station 2: 500 Hz for 250 ms.
constexpr int kNoStation2Hz = 500;
constexpr int kNoStation2Ms = 250;

void SelectStation2For(platform::Machine& pc, Session& session) {
  stations::SelectStation2(pc, session.station2, session.directory, StationDialogSettings(session),
                           session.flags.worldDataShown);
}

// Text mode keeps the screen in the first buffer; in graphics mode that buffer holds the
// text screen graphics mode covers, and the graphics image is kept around the request.
void SaveTextScreen(platform::Machine& pc, Session& session, bool graphics) {
  // In graphics mode nothing is saved here.
  if (!graphics) screen::SaveScreen(pc, session.screenSaveBuffers[0]);
}

void RestoreTextScreen(platform::Machine& pc, Session& session, bool graphics) {
  // The window and colors are reset in both modes, since the dialog may leave its own window and
  // colors behind.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::SetColors(pc.console, screen::kBlack, screen::kWhite, false);
  if (!graphics) screen::RestoreScreen(pc, session.screenSaveBuffers[0]);
}

}  // namespace

skeds::SkedSearchSetup SkedSearchSetupOf(platform::Machine& pc, Session& session) {
  // The callbacks hold pc and session by reference, so the setup must not outlive either of them.
  skeds::SkedSearchSetup setup;
  setup.ownCall = session.config.ownCall;
  setup.bandMhz = session.config.band;
  setup.pageLength = session.config.pageLength;
  setup.defaultFrequency = session.config.defaultFrequency;
  setup.defaults = DefaultSearchLimits(session.config);
  setup.alerts = {session.config.AudioAlertsOn(), session.morse};
  setup.cursor = session.savedCursor;
  setup.help = session.help;
  setup.mouse = screen::TextMouseOf(pc, session.mouse);
  setup.displayedNow = [&pc, &session] {
    // A copy of the session's offset is passed, so ReadUtcClock cannot change the session's own
    // offset.
    engine::ClockOffset offset = session.clockOffset;
    return engine::ReadUtcClock(SystemNow(pc), offset);
  };
  setup.chooseStation2 = [&pc, &session] { SelectStation2For(pc, session); };
  setup.openEditor = [&pc, &session] { RunSkedEditor(pc, session); };
  setup.runProgramKey = [&pc, &session](int key) { RunProgramKeyOf(pc, session, key); };
  return setup;
}

void ServeSearchParametersRequest(platform::Machine& pc, Session& session) {
  session.flags.parameterRequest = false;
  const bool graphics = session.flags.graphicsMode;
  SaveTextScreen(pc, session, graphics);
  skeds::SearchParametersPanel(pc, session.searchLimits, DefaultSearchLimits(session.config),
                               session.printer, session.help);
  RestoreTextScreen(pc, session, graphics);
}

void ServeSkedSearchRequest(platform::Machine& pc, Session& session) {
  session.flags.skedSearchRequest = false;
  // The search and its station 2 dialog are text screens even from graphics mode.
  const bool graphics = std::exchange(session.flags.graphicsMode, false);
  const bool station2Kept = session.station2.active;
  // A full copy is kept, so the station 2 that was active returns unchanged whatever the dialogs
  // inside the search select.
  const stations::Station2Selection keptStation2 = session.station2;
  SaveTextScreen(pc, session, graphics);

  bool searchOnly = false;
  if (!session.station2.active) {
    pc.Tone(kNoStation2Hz, kNoStation2Ms);
    searchOnly = true;
    SelectStation2For(pc, session);
  }
  skeds::SkedSearchEnd end = skeds::SkedSearchEnd::kBackToTracking;
  // If the dialog chose no station, end stays kBackToTracking and no search runs.
  if (session.station2.active) {
    end = skeds::SkedSearch(pc,
                            {session.searchLimits, session.station1, session.station2,
                             session.schedules, session.printer, session.printerPage},
                            SkedSearchSetupOf(pc, session));
  }

  // A station chosen only for this search is dropped. When one was active before, the next line
  // brings back the saved copy.
  if (searchOnly) session.station2.active = false;
  if (station2Kept) session.station2 = keptStation2;
  RestoreTextScreen(pc, session, graphics);
  session.flags.graphicsMode = graphics;
  // Alt+X: the console ends the program (from the text screen).
  if (end == skeds::SkedSearchEnd::kEndProgram) session.flags.exitRequest = true;
}

}  // namespace kv::shell
