#include "shell/dispatch_key.h"

#include <cstdlib>

#include "engine/utc_clock.h"
#include "screen/colors.h"
#include "shell/dialog_requests.h"
#include "shell/main_screen.h"
#include "shell/station_requests.h"
#include "shell/system_clock_reading.h"
#include "skeds/sequence_dialog.h"
#include "stations/station2_info.h"

namespace kv::shell {

namespace {
namespace scan = platform::scan;
using engine::ClockField;

// Minute corrections up to this many keep real-time behaviour.
constexpr int kLiveMinuteLimit = 3;

platform::DateTime ToDateTime(const engine::UtcClock& t) {
  return {t.year, t.month, t.day, t.dayOfWeek, t.hour, t.minute, t.second, t.hundredths};
}

// A time key: S/s M/m H/h D/d O/o Y/y. Returns false for any other character.
bool StepTimeKey(Session& session, char key) {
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
    if (key != k.up && key != k.up + ('a' - 'A')) continue;
    engine::StepClockField(k.field, key == k.up ? +1 : -1, session.clockOffset);
    if (k.stopsLiveClock || std::abs(session.clockOffset.minutes) > kLiveMinuteLimit) {
      session.liveClock = false;
    }
    return true;
  }
  return false;
}

std::uint8_t LightCyanOnBlack(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false);
}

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
  if (StepTimeKey(session, key)) return;
  switch (key) {
    case platform::key::kEsc:
      engine::ResetToRealTime(SystemNow(pc), session.config.utcOffset, session.clockOffset);
      session.liveClock = true;
      break;
    case platform::key::kEnter:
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

void DispatchExtended(platform::Machine& pc, Session& session, std::uint8_t key) {
  if (RunProgramKeyFor(pc, session, key)) return;
  switch (key) {
    case scan::kUp:
    case scan::kDown:
      engine::StepToHalfHour(
          key == scan::kUp ? engine::StepDirection::kForward : engine::StepDirection::kBack,
          SystemNow(pc), session.clockOffset);
      session.liveClock = false;
      break;
    case scan::kCtrlHome:
      pc.SetClock(ToDateTime(
          engine::CommitToPcClock(session.utc, session.config.utcOffset, session.clockOffset)));
      session.liveClock = true;
      break;
    case scan::kAltB:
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
    case scan::kF5:
      skeds::SequenceSettingsDialog(pc, session.sequence, session.sequenceState,
                                    session.config.band);
      break;
    case scan::kF1:
      session.flags.station1Request = true;
      break;
    case scan::kF2:
      session.flags.station2Request = true;
      break;
    case scan::kF3:
      session.flags.starRequest = true;
      break;
    case scan::kF9:
      stations::ShowStation2Info(pc, session.station2, StationDialogSettings(session));
      break;
    case scan::kAltX:
      session.flags.exitRequest = true;
      break;
    case scan::kF8:
    case scan::kAltL:
      session.flags.loggingRequest = true;
      break;
    case scan::kF10:
      session.flags.utilitiesRequest = true;
      break;
    default:
      break;  // keys of screens still to come are read and ignored
  }
}
}  // namespace

bool DispatchKey(platform::Machine& pc, Session& session) {
  if (!pc.KeyPressed()) return false;
  const std::uint8_t ch = pc.ReadKey();
  if (ch != 0) {
    DispatchCharacter(pc, session, static_cast<char>(ch));
  } else {
    DispatchExtended(pc, session, pc.ReadKey());
  }
  return true;
}

}  // namespace kv::shell
