/*
 * Builds calendar settings from the session's configuration and hands them, together with the
 * session's stations, clock and printer state, to the EME calendar and the Moon printouts.
 */
#include "shell/calendar_screens.h"

#include "calendar/eme_calendar.h"
#include "calendar/moon_printouts.h"
#include "shell/system_clock_reading.h"
#include "skeds/existing_sked_note.h"

namespace kv::shell {

calendar::CalendarSettings CalendarSettingsOf(platform::Machine& pc, const Session& session,
                                              const screen::HelpHooks& help) {
  calendar::CalendarSettings settings;
  settings.bandMhz = session.config.band;
  settings.ownCall = session.config.ownCall;
  settings.ownGrid = session.config.ownGrid;
  settings.pageLength = session.config.pageLength;
  settings.utcHourOffset = session.config.utcOffset;
  settings.audioAlertsOn = session.config.AudioAlertsOn();
  settings.morse = session.morse;
  settings.cursor = session.savedCursor;
  settings.help = help;
  // The clock hook holds pc by reference and reads the time at each call rather than once, so the
  // settings must not outlive the machine.
  settings.systemNow = [&pc] { return SystemNow(pc); };
  return settings;
}

void OpenEmeCalendar(platform::Machine& pc, Session& session, const screen::HelpHooks& help,
                     const screen::TextMouse& mouse) {
  calendar::CalendarSettings settings = CalendarSettingsOf(pc, session, help);
  // Only the calendar gets the mouse hooks; the printouts run without them.
  settings.mouse = mouse;
  calendar::EmeCalendar(pc, settings, session.utc, session.station1, session.printerPage);
}

void OpenMoonPrintouts(platform::Machine& pc, Session& session, const screen::HelpHooks& help) {
  // The booked skeds are gathered from the session's schedules once, before the printouts start.
  const std::vector<skeds::BookedSked> booked = skeds::BookedSkeds(session.schedules);
  calendar::MoonPrintouts(pc, CalendarSettingsOf(pc, session, help), session.station1,
                          session.defaultStation1, session.directory, session.printerPage, booked);
}

}  // namespace kv::shell
