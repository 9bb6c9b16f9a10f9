/*
 * Builds the utilities menu's eight entries for one session, each a key with an action bound to
 * the machine and the session. The lambdas capture pc and session by reference, so the list is
 * only usable while both live. The runner settings are computed once and copied into the lambdas
 * that start programs.
 */
#include "shell/utilities.h"

#include "screen/text_mouse.h"
#include "shell/calendar_screens.h"
#include "shell/schedules.h"
#include "shell/snr_calculator.h"
#include "shell/station_requests.h"
#include "stations/directory_maintenance.h"

namespace kv::shell {

namespace {

// The path is left at its default, the link data file name. Only the display settings come from
// the session.
SnrCalculatorSettings SnrSettings(const Session& session) {
  SnrCalculatorSettings settings;
  settings.morse = session.morse;
  settings.cursor = session.savedCursor;
  settings.help = session.help;
  return settings;
}

}  // namespace

RunnerSettings ProgramRunnerSettings(Session& session) {
  RunnerSettings settings;
  settings.morse = session.morse;
  settings.cursor = session.savedCursor;
  settings.places = session.programPlaces;
  // The runner gets a pointer into the session's third screen save buffer, so that buffer must
  // outlive the program run.
  settings.screenCopy = &session.screenSaveBuffers[2];
  return settings;
}

std::vector<UtilityItem> UtilityItems(platform::Machine& pc, Session& session) {
  const RunnerSettings runner = ProgramRunnerSettings(session);
  return {
      {'1', [&pc, runner] { RunUtility(pc, runner, "KVCFG.EXE"); }, kMarksRestart},
      {'2',
       [&pc, &session] {
         stations::MaintainDirectory(pc, session.directory, StationDialogSettings(session));
       }},
      {'3', [&pc, &session] { RunSkedEditor(pc, session); }},
      {'4', [&pc, &session] { RunSnrCalculator(pc, SnrSettings(session)); }},
      {'5', [&pc, runner] { RunUtility(pc, runner, "KVCVTDIR.EXE"); }, kMarksRestart},
      {'6', [&pc, runner] { RunUtility(pc, runner, "KVCVTLOG.EXE"); }},
      {'7',
       [&pc, &session] {
         OpenEmeCalendar(pc, session, session.help, screen::TextMouseOf(pc, session.mouse));
       },
       false, true},
      {'8', [&pc, &session] { OpenMoonPrintouts(pc, session, session.help); }, false, true},
  };
}

}  // namespace kv::shell
