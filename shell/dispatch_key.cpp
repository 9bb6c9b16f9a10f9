/*
 * Turns one pending key into a change of the session. A plain character either steps the displayed
 * clock or acts at once. An extended key (a zero byte followed by a scan code) goes first to the
 * graphics handler in graphics mode, then to the program keys, then to the switch. Most dialogs do
 * not open here: their keys only set a flag in session.flags, which is served later. Clock steps
 * change only session.clockOffset and are checked against the years the time base covers. A step
 * that leaves real time clears liveClock, and Esc or Ctrl+Home set it again.
 */
#include "shell/dispatch_key.h"

#include <cstdlib>

#include "engine/utc_clock.h"
#include "graphics/graphics_panels.h"
#include "screen/colors.h"
#include "shell/dialog_requests.h"
#include "shell/graphics_console.h"
#include "shell/main_screen.h"
#include "shell/station_requests.h"
#include "shell/system_clock_reading.h"
#include "skeds/sequence_dialog.h"
#include "stations/input_line.h"
#include "stations/station2_info.h"

namespace kv::shell {

namespace {
namespace scan = platform::scan;
using engine::ClockField;

// Minute corrections up to this many keep real-time behaviour.
constexpr int kLiveMinuteLimit = 3;
// Alt+H's key help page in text and in graphics mode.
constexpr int kTextKeyPage = 1;
constexpr int kGraphicsKeyPage = 7;

// Fields are in the order platform::DateTime is built from; this is used only to set the PC clock.
platform::DateTime ToDateTime(const engine::UtcClock& t) {
  return {t.year, t.month, t.day, t.dayOfWeek, t.hour, t.minute, t.second, t.hundredths};
}

// Makes a step of the clock offsets, or takes it back with the short refusal tone when the
// displayed time would leave the years the time base holds for.
template <typename Step>
bool StepWithinYears(platform::Machine& pc, Session& session, Step step) {
  // The offsets from before the step are kept, so a refused step puts them back exactly.
  const engine::ClockOffset before = session.clockOffset;
  step();
  engine::ClockOffset probe = session.clockOffset;
  // The year is the one the display would show: the PC's current time read through the stepped
  // offset.
  const int year = engine::ReadUtcClock(SystemNow(pc), probe).year;
  if (year >= engine::kFirstYear && year <= engine::kLastYear) return true;
  session.clockOffset = before;
  pc.Tone(stations::kRefusalHz, stations::kRefusalMs);
  return false;
}

// A time key: S/s M/m H/h D/d O/o Y/y. Returns false for any other character.
bool StepTimeKey(platform::Machine& pc, Session& session, char key) {
  // The uppercase letter steps its field forward and the lowercase one steps it back.
  // stopsLiveClock marks the fields whose step always leaves real time.
  struct TimeKey {
    char up;
    ClockField field;
    bool stopsLiveClock;
  };
  static constexpr TimeKey kTimeKeys[] = {
      {'S', ClockField::kSecond, false}, {'M', ClockField::kMinute, false},
      {'H', ClockField::kHour, true},    {'D', ClockField::kDay, true},
      {'O', ClockField::kMonth, true},   {'Y', ClockField::kYear, true},
  };
  for (const TimeKey& k : kTimeKeys) {
    // key == up + 32 matches the lowercase form of the letter.
    if (key != k.up && key != k.up + ('a' - 'A')) continue;
    const bool stepped = StepWithinYears(pc, session, [&] {
      engine::StepClockField(k.field, key == k.up ? +1 : -1, session.clockOffset);
    });
    // A refused step keeps liveClock as it was. A second or minute step keeps real time while the
    // minute offset stays within 3 either way: at 3 the clock is still live, at 4 or -4 it stops.
    // The key counts as handled even when its step is refused.
    if (stepped && (k.stopsLiveClock || std::abs(session.clockOffset.minutes) > kLiveMinuteLimit)) {
      session.liveClock = false;
    }
    return true;
  }
  return false;
}

std::uint8_t LightCyanOnBlack(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false);
}

// Text mode only. Showing world data clears rows 15-25 to white on black; hiding it clears them in
// light cyan and redraws the status lines.
void ToggleWorldData(platform::Machine& pc, Session& session) {
  if (session.flags.graphicsMode) return;
  if (!session.flags.worldDataShown) {
    ClearRows(pc, 15, 25, screen::ColorAttr(pc.console, screen::kBlack, screen::kWhite, false));
    session.flags.worldDataShown = true;
  } else {
    ClearRows(pc, 15, 25, LightCyanOnBlack(pc));
    ShowStatusLines(pc);
    session.flags.worldDataShown = false;
  }
}

void ToggleBigDigits(platform::Machine& pc, Session& session) {
  // Does nothing in graphics mode or while world data is shown. Turning big digits on only sets
  // the flag; turning them off clears their rows and brings back the status lines.
  if (session.flags.graphicsMode || session.flags.worldDataShown) return;
  if (!session.flags.bigDigits) {
    session.flags.bigDigits = true;
  } else {
    session.flags.bigDigits = false;
    ClearRows(pc, 15, 25, LightCyanOnBlack(pc));
    ShowStatusLines(pc);
  }
}

void DispatchCharacter(platform::Machine& pc, Session& session, char key) {
  if (StepTimeKey(pc, session, key)) return;
  switch (key) {
    case platform::key::kEsc:
      // Esc drops every offset back to real time, using the configured UTC offset, and lets the
      // clock run live again.
      engine::ResetToRealTime(SystemNow(pc), session.config.utcOffset, session.clockOffset);
      session.liveClock = true;
      break;
    case platform::key::kEnter:
      // Best polarization only makes sense with a second station, so Enter is ignored without one.
      if (session.station2.active) session.flags.bestPolarizationRequest = true;
      break;
    case '?':
    case '/':
      RunScheduleViewerNow(pc, session);
      break;
    default:
      break;
  }
}

// Alt+F1..F10 run program keys 1-10, Ctrl+F1..F10 keys 11-20. Returns false for any
// other key.
bool RunProgramKeyFor(platform::Machine& pc, Session& session, std::uint8_t key) {
  // Relies on each modifier's F1..F10 scan codes being consecutive. For example, Ctrl+F3 is
  // kCtrlF1 + 2, which gives program key 2 + 10 + 1 = 13.
  constexpr int kFunctionKeys = 10;
  if (key >= scan::kAltF1 && key < scan::kAltF1 + kFunctionKeys) {
    RunProgramKeyOf(pc, session, key - scan::kAltF1 + 1);
    return true;
  }
  if (key >= scan::kCtrlF1 && key < scan::kCtrlF1 + kFunctionKeys) {
    RunProgramKeyOf(pc, session, key - scan::kCtrlF1 + kFunctionKeys + 1);
    return true;
  }
  return false;
}

// F5: the settings in text, or on the graphics screen's message lines.
void SequenceDialog(platform::Machine& pc, Session& session) {
  skeds::SequenceDialogHooks hooks;
  hooks.help = session.help.topic;
  // The graphics hooks are set only in graphics mode; in text mode the dialog draws in text.
  // Closing blanks the four message lines and asks for a panel redraw.
  if (session.flags.graphicsMode) {
    hooks.graphicsDraw = [&pc, &session](const skeds::SequenceSettings& settings) {
      graphics::ShowMessageLines(pc.graphics, session.graphicsDisplay,
                                 skeds::GraphicsSequenceLines(settings));
    };
    hooks.graphicsClose = [&pc, &session] {
      graphics::ShowMessageLines(pc.graphics, session.graphicsDisplay, {"", "", "", ""});
      session.flags.graphicsRedrawRequest = true;
    };
  }
  skeds::SequenceSettingsDialog(pc, session.sequence, session.sequenceState, session.config.band,
                                hooks);
}

void ToggleGraphics(platform::Machine& pc, Session& session) {
  if (session.flags.graphicsMode) {
    LeaveGraphics(pc, session);
  } else {
    EnterGraphics(pc, session);
  }
}

void DispatchExtended(platform::Machine& pc, Session& session, std::uint8_t key) {
  // In graphics mode the graphics keys are tried first, so F6 and Alt+T change the data mode there
  // instead of their text-mode meaning.
  if (session.flags.graphicsMode && DispatchGraphicsKey(pc, session, key)) return;
  if (RunProgramKeyFor(pc, session, key)) return;
  switch (key) {
    case scan::kUp:
    case scan::kDown:
      // Up and Down move the displayed time to a half hour. Only an accepted step stops the live
      // clock.
      if (StepWithinYears(pc, session, [&] {
            engine::StepToHalfHour(
                key == scan::kUp ? engine::StepDirection::kForward : engine::StepDirection::kBack,
                SystemNow(pc), session.clockOffset);
          })) {
        session.liveClock = false;
      }
      break;
    case scan::kCtrlHome:
      // Writes the displayed UTC to the PC clock, converted through the configured UTC offset, and
      // the clock is live again.
      pc.SetClock(ToDateTime(
          engine::CommitToPcClock(session.utc, session.config.utcOffset, session.clockOffset)));
      session.liveClock = true;
      break;
    case scan::kAltB:
      // The band toggles between 432 and 144; any band other than 432 becomes 432.
      session.config.band = session.config.band == 432 ? 144 : 432;
      session.sequenceState.period = -1;
      break;
    case scan::kAltQ:
      ToggleWorldData(pc, session);
      break;
    case scan::kAltT:
      ToggleTerrestrialBox(pc, session);
      break;
    case scan::kF6:
      ToggleBigDigits(pc, session);
      break;
    case scan::kAltA:
      session.sequence.alerts = !session.sequence.alerts;
      break;
    case scan::kF5: {
      SequenceDialog(pc, session);
      break;
    }
    case scan::kF7: {
      ToggleGraphics(pc, session);
      break;
    }
    case scan::kF1:
      session.flags.station1Request = true;
      break;
    case scan::kF2:
      session.flags.station2Request = true;
      break;
    case scan::kF3:
      session.flags.starRequest = true;
      break;
    case scan::kF9: {
      stations::DialogSettings settings = StationDialogSettings(session);
      settings.messageLines = MessageLinesHook(pc, session);
      stations::ShowStation2Info(pc, session.station2, settings);
      break;
    }
    case scan::kShiftF1:
      session.help.ShowTopic(session.helpTopic);
      break;
    case scan::kAltH:
      session.help.ShowKeyPage(session.flags.graphicsMode ? kGraphicsKeyPage : kTextKeyPage);
      break;
    case scan::kAltX:
      // Graphics is left first, so the exit runs over the restored text screen.
      if (session.flags.graphicsMode) LeaveGraphics(pc, session);
      session.flags.exitRequest = true;
      break;
    case scan::kF8:
    case scan::kAltL:
      session.flags.loggingRequest = true;
      break;
    case scan::kF10:
      session.flags.utilitiesRequest = true;
      break;
    case scan::kIns:
      session.flags.parameterRequest = true;
      break;
    case scan::kF4:
    case scan::kAltS:
      session.flags.skedSearchRequest = true;
      break;
    default:
      break;  // keys of screens still to come are read and ignored
  }
}
}  // namespace

// A zero first byte means an extended key, whose scan code is the second byte read.
bool DispatchKey(platform::Machine& pc, Session& session) {
  if (!pc.KeyPressed()) return false;
  const std::uint8_t ch = pc.ReadKey();
  if (ch != 0) {
    DispatchCharacter(pc, session, static_cast<char>(ch));
  } else {
    DispatchExtended(pc, session, pc.ReadKey());
  }
  // A key in graphics mode shows its effect on the panels at once.
  if (session.flags.graphicsMode) session.flags.graphicsRedrawRequest = true;
  return true;
}

}  // namespace kv::shell
