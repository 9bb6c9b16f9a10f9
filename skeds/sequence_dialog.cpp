/*
 * Runs the sequence settings dialog, either in a framed text window or through the graphics hooks,
 * and redraws after each key until Esc. Each pass first applies automatic selection for the band.
 * With F4 on, the length and first side shown are therefore the band's, and choosing F1-F3 turns
 * automatic selection off. HandleKey reads a key, or a zero byte followed by a scan code for a
 * function key. On leaving, the screen or graphics display and the window state are restored, and
 * the period index is set to -1.
 */
#include "skeds/sequence_dialog.h"

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"

namespace kv::skeds {

namespace {

using platform::key::kEsc;
namespace scan = platform::scan;

// Column of the values inside the dialog.
constexpr int kValueColumn = 34;

// One row for each fixed length, pairing F1-F3 with its seconds so the value column can mark the
// current length.
struct LengthRow {
  std::string_view key;
  std::string_view text;
  int seconds;
};

constexpr std::array<LengthRow, 3> kLengthRows{{
    {"F1", " 1.0 Minute Sequence...........", kOneMinuteSequence},
    {"F2", " 2.0 Minute Sequence...........", kTwoMinuteSequence},
    {"F3", " 2.5 Minute Sequence...........", kTwoAndAHalfMinuteSequence},
}};

void TextColour(platform::Console& con) {
  screen::SetColors(con, screen::kLightGray, screen::kBlack, true);
}

void KeyColour(platform::Console& con) {
  screen::SetColors(con, screen::kLightGray, screen::kRed, false);
}

// A key in the key colour, then its text, from column 1 of the row.
void KeyLine(platform::Machine& pc, int row, std::string_view key, std::string_view text) {
  pc.console.GotoXY(1, row);
  KeyColour(pc.console);
  pc.console.Write(key);
  TextColour(pc.console);
  pc.console.Write(text);
}

void Value(platform::Machine& pc, int row, std::string_view value) {
  pc.console.GotoXY(kValueColumn, row);
  pc.console.Write(value);
}

// Clears and frames the region from 20,5 to 60,20, then narrows the window to the inside of the
// frame. Later rows and columns therefore count from screen position 22,6.
void OpenTextWindow(platform::Machine& pc) {
  pc.console.Window(20, 5, 60, 20);
  TextColour(pc.console);
  pc.console.ClrScr();
  const std::uint8_t attr = pc.console.TextAttr();
  screen::DrawFrame(pc, "", screen::kDoubleFrame, attr, attr);
  pc.console.Window(22, 6, 58, 19);
}

void DrawTextDialog(platform::Machine& pc, const SequenceSettings& settings) {
  TextColour(pc.console);
  // Rows are relative to the window, so row 1 is screen row 6.
  screen::CenterText(pc, "SEQUENCE", 1);
  KeyLine(pc, 3, "A", "udio/Visual Sequence Alerts.....");
  Value(pc, 3, settings.alerts ? "ON " : "OFF");
  for (std::size_t i = 0; i < kLengthRows.size(); ++i) {
    const int row = 5 + static_cast<int>(i);
    KeyLine(pc, row, kLengthRows[i].key, kLengthRows[i].text);
    // Only the row whose seconds equal the setting shows Yes. With the length still 0, none does.
    // The blanks overwrite an earlier Yes, because the window is not cleared between passes.
    Value(pc, row, settings.lengthSeconds == kLengthRows[i].seconds ? "Yes" : "   ");
  }
  KeyLine(pc, 8, "F4", " Automatic Selection...........");
  // "No " and "OFF" carry a trailing space so they cover a longer value left from an earlier pass.
  Value(pc, 8, settings.automatic ? "Yes" : "No ");
  KeyLine(pc, 9, "F5", " 1st Seq. (top of hour)........");
  Value(pc, 9, screen::PadRight(SideText(settings.firstSide), 4));
  screen::CenterText(pc, "<Esc> to Quit", 14);
}

// A fixed length turns automatic selection off. Otherwise, on 144 or 432 MHz, the next pass's
// ApplyAutomaticSelection would put the band's length back.
void SetLength(SequenceSettings& settings, int seconds) {
  settings.lengthSeconds = seconds;
  settings.automatic = false;
}

// Acts on one key; false when the key closes the dialog.
bool HandleKey(platform::Machine& pc, SequenceSettings& settings,
               const SequenceDialogHooks& hooks) {
  const std::uint8_t key = pc.ReadKey();
  if (key == kEsc) return false;
  if (key == 'A' || key == 'a') settings.alerts = !settings.alerts;
  // 'A' or 'a', like any other nonzero key, returns here. Any other key is ignored apart from the
  // redraw.
  if (key != 0) return true;
  // After a zero byte, this second read gives the scan code.
  switch (pc.ReadKey()) {
    case scan::kF1:
      SetLength(settings, kOneMinuteSequence);
      break;
    case scan::kF2:
      SetLength(settings, kTwoMinuteSequence);
      break;
    case scan::kF3:
      SetLength(settings, kTwoAndAHalfMinuteSequence);
      break;
    case scan::kF4:
      settings.automatic = !settings.automatic;
      break;
    case scan::kF5:
      settings.firstSide =
          settings.firstSide == SequenceSide::kEast ? SequenceSide::kWest : SequenceSide::kEast;
      break;
    case scan::kShiftF1:
      if (hooks.help) hooks.help(kSequenceHelpTopic);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

void SequenceSettingsDialog(platform::Machine& pc, SequenceSettings& settings, SequenceState& state,
                            int bandMhz, const SequenceDialogHooks& hooks) {
  // Graphics mode needs both hooks. With only one set, the dialog runs in text mode.
  const bool graphics = hooks.graphicsDraw && hooks.graphicsClose;
  const screen::WindowState window = screen::SaveWindowState(pc);
  screen::ScreenBuffer saved;
  if (!graphics) {
    screen::SaveScreen(pc, saved);
    OpenTextWindow(pc);
  }
  do {
    // Applied before each draw, so turning F4 on shows the band's length and first side at once.
    ApplyAutomaticSelection(settings, bandMhz);
    if (graphics) {
      hooks.graphicsDraw(settings);
    } else {
      DrawTextDialog(pc, settings);
    }
  } while (HandleKey(pc, settings, hooks));

  if (graphics) {
    hooks.graphicsClose();
  } else {
    screen::RestoreScreen(pc, saved);
  }
  screen::RestoreWindowState(pc, window);
  // The next tick's period differs from -1, so SequenceTick reports a change of period and the
  // alert fires.
  state.period = -1;
}

// Brackets mark the current length. While the length is unset, none of the three values has
// brackets.
std::array<std::string, 4> GraphicsSequenceLines(const SequenceSettings& settings) {
  std::string length = "F1 / F2 / F3 = 1 / 2 / 2.5 minutes";
  if (settings.lengthSeconds == kOneMinuteSequence) length = "F1 / F2 / F3 = (1) / 2 / 2.5 minutes";
  if (settings.lengthSeconds == kTwoMinuteSequence) length = "F1 / F2 / F3 = 1 / (2) / 2.5 minutes";
  if (settings.lengthSeconds == kTwoAndAHalfMinuteSequence) {
    length = "F1 / F2 / F3 = 1 / 2 / (2.5) minutes";
  }
  return {
      std::string("A = Audio Alerts...(") + (settings.alerts ? "On" : "Off") + ")",
      length,
      std::string("F4 = Automatic selection........(") + (settings.automatic ? "Yes" : "No") + ")",
      "F5 = 1st sequence on the hour...(" + std::string(SideText(settings.firstSide)) +
          ")    Esc to exit",
  };
}

}  // namespace kv::skeds
