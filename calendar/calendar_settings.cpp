/*
 * Copies the alert switch, Morse timing, cursor shape and help topic into the settings the dialogs
 * take.
 */
#include "calendar/calendar_settings.h"

namespace kv::calendar {

stations::DialogSettings DialogSettingsOf(const CalendarSettings& settings) {
  stations::DialogSettings dialog;
  dialog.audioAlertsOn = settings.audioAlertsOn;
  dialog.morse = settings.morse;
  dialog.cursor = settings.cursor;
  dialog.help = settings.help.topic;
  return dialog;
}

}  // namespace kv::calendar
