/*
 * Connects the session to the schedule module: it gathers the session fields that loading,
 * summarising, editing and the upcoming check need, and passes them on with the session's schedule
 * table. Loading keys the table by the session's UTC date. Summaries are skipped when no schedule
 * file was read.
 */
#include "shell/schedules.h"

#include "skeds/schedule_file.h"
#include "skeds/upcoming_sked.h"

namespace kv::shell {

namespace {

// Pairs the audio-alert setting with the session's Morse timing; loading and the editor share it.
skeds::SkedAlerts AlertsOf(const Session& session) {
  return {session.config.AudioAlertsOn(), session.morse};
}

skeds::SkedSummaryInputs SummaryInputsOf(const Session& session) {
  // The directory index is passed by address, so the summaries read the session's directory as it
  // stands.
  return {&session.directory.index, session.station1.radians, session.config.band, session.morse};
}

}  // namespace

void LoadSessionSchedules(platform::Machine& pc, Session& session) {
  skeds::LoadSchedules(pc, session.schedules, session.config.ownCall, AlertsOf(session));
  // The keys use session.utc's year and month, so the clock must be read before loading.
  skeds::ComputeSkedKeys(session.schedules, session.utc.year, session.utc.month);
}

void SummariseSessionSchedules(platform::Machine& pc, Session& session) {
  if (session.schedules.noScheduleFile) return;
  skeds::ComputeSkedSummaries(pc, session.schedules, SummaryInputsOf(session));
}

skeds::SkedEditorSetup SkedEditorSetupOf(const Session& session) {
  return {session.config.ownCall, AlertsOf(session), SummaryInputsOf(session), session.savedCursor,
          session.help};
}

void RunSkedEditor(platform::Machine& pc, Session& session) {
  skeds::SkedEditor(pc, session.schedules, session.skedEditor, session.printer,
                    SkedEditorSetupOf(session));
}

void CheckUpcomingSked(Session& session, engine::Real instant) {
  if (session.liveClock && !session.schedules.noScheduleFile) {
    skeds::UpcomingSkedCheck(session.schedules, instant, session.upcomingSked);
  } else {
    // The upcoming state is cleared otherwise, so no earlier line or alert carries over.
    skeds::ClearUpcomingSked(session.upcomingSked);
  }
}

}  // namespace kv::shell
