/*
 * Runs the modal pick list of directory calls at the screen's right edge. The pattern is parsed
 * once and the matching calls are built once. After that, each key redraws the list, and the card
 * is redrawn only when the selection moved. ListView keeps the first visible entry and the
 * selection consistent while the keys scroll. The screen and window state are saved on entry and
 * restored on Esc. Enter does not leave directly: it queues keys that the same loop then reads,
 * and the queued Esc ends it.
 */
#include "stations/cheat_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/help_topics.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/cheat_sheet_list.h"
#include "stations/unsaved_completion_notice.h"

namespace kv::stations {

namespace {

// Equals the height of kList, rows 3 to 22.
constexpr int kVisibleRows = 20;
constexpr platform::WindowRect kSheet{66, 1, 80, 25};
constexpr platform::WindowRect kList{67, 3, 79, 22};
constexpr int kCallColumn = 4;  // in the list window
// The More indicators span columns 69 to 79. They sit on rows 2 and 23, just above and just below
// the list window.
constexpr int kMoreColumn = 69;
constexpr int kMoreWidth = 11;
constexpr int kMoreAboveRow = 2;
constexpr int kMoreBelowRow = 23;
// The card in the station 2 box.
constexpr int kCardLeft = 34;
// The card is five rows of 19 cells starting at column 34, row 4.
constexpr int kCardTop = 4;
constexpr int kCardWidth = 19;
constexpr int kCardRows = 5;

// Which entries show and which is selected; the selection stays in view.
struct ListView {
  // count is the number of calls, first is the top visible entry, and selected is the marked
  // entry, all 0-based.
  int count = 0;
  int first = 0;
  int selected = 0;

  // The last visible entry. For example, with first 5 and count 12, min(25, 12) - 1 gives 11.
  int Last() const { return std::min(first + kVisibleRows, count) - 1; }
  void ScrollDown() {
    if (first + kVisibleRows >= count) return;
    ++first;
    // If the selection scrolled off the top, it moves to the new first row.
    selected = std::max(selected, first);
  }
  void ScrollUp() {
    if (first == 0) return;
    --first;
    // If the selection fell below the window, it moves to the new last row.
    selected = std::min(selected, Last());
  }
  void SelectNext() {
    if (selected + 1 >= count) return;
    ++selected;
    // Steps of one keep the selection at most one past Last(), so a single scroll brings it back
    // into view.
    if (selected > Last()) ++first;
  }
  void SelectPrevious() {
    if (selected == 0) return;
    --selected;
    if (selected < first) --first;
  }
};

void SetWindow(platform::Machine& pc, const platform::WindowRect& rect) {
  pc.console.Window(rect.left, rect.top, rect.right, rect.bottom);
}

void DrawSheet(platform::Machine& pc) {
  SetWindow(pc, kSheet);
  const std::uint8_t frame = screen::ColorAttr(pc.console, screen::kLightGray, screen::kBlue, true);
  pc.console.ClrScr();
  screen::DrawFrame(pc, " Cheat-Sheet ", screen::kDoubleFrame, frame, frame);
  // Written directly: teletype output into the window's last cell would scroll it.
  const std::uint8_t exitAttr =
      screen::ColorAttr(pc.console, screen::kLightGray, screen::kBlack, true);
  constexpr std::string_view kExitText = "<Esc> to Exit";
  // The text is centred in the window. For a width of 15, (15 + 2) / 2 = 8 minus 13 / 2 = 6 gives
  // column 2.
  const int column = (pc.console.Window().Width() + 2) / 2 - static_cast<int>(kExitText.size()) / 2;
  screen::WriteAt(pc, column, 23, kExitText, exitAttr);
}

// The call's characters: those of the pattern in dark grey, the rest in red.
void WriteCall(platform::Machine& pc, int row, const std::string& call,
               const CheatSheetPattern& pattern) {
  const std::uint8_t matched =
      screen::ColorAttr(pc.console, screen::kLightGray, screen::kDarkGray, true);
  const std::uint8_t other = screen::ColorAttr(pc.console, screen::kLightGray, screen::kRed, true);
  // MatchedCharacters returns one flag per character of the call, so marks[i] is valid for every i
  // of the loop.
  const std::vector<bool> marks = MatchedCharacters(call, pattern);
  for (std::size_t i = 0; i < call.size(); ++i) {
    // Each character is written on its own, so each can take its own colour.
    screen::WriteAt(pc, kCallColumn + static_cast<int>(i), row, call.substr(i, 1),
                    marks[i] ? matched : other);
  }
}

void WriteMore(platform::Machine& pc, int row, bool shown, char arrow) {
  const std::uint8_t plain =
      screen::ColorAttr(pc.console, screen::kLightGray, screen::kBrown, true);
  // All 11 cells are cleared first, so the indicator disappears when it is no longer shown.
  screen::WriteCharsAt(pc, kMoreColumn, row, kMoreWidth, ' ', plain);
  if (!shown) return;
  const std::uint8_t blink =
      screen::ColorAttr(pc.console, screen::kLightGray, screen::kMagenta | screen::kBlink, true);
  // The arrow passed in stands on both sides of " More ", blinking.
  screen::WriteAt(pc, kMoreColumn + 1, row, std::string(1, arrow) + " More " + arrow, blink);
}

void DrawList(platform::Machine& pc, const std::vector<std::string>& calls, const ListView& view,
              const CheatSheetPattern& pattern) {
  SetWindow(pc, kList);
  const std::uint8_t plain =
      screen::ColorAttr(pc.console, screen::kLightGray, screen::kBrown, true);
  for (int row = 1; row <= kVisibleRows; ++row) {
    const int entry = view.first + row - 1;
    // Every row is blanked first, so a shorter call or an old "*->" leaves nothing behind. Rows
    // past count stay blank.
    screen::WriteCharsAt(pc, 1, row, kList.Width(), ' ', plain);
    if (entry >= view.count) continue;
    // The marker fills columns 1 to 3, and the call starts at kCallColumn, 4.
    if (entry == view.selected) screen::WriteAt(pc, 1, row, "*->", plain);
    WriteCall(pc, row, calls[static_cast<std::size_t>(entry)], pattern);
  }
  // The indicators lie outside the list window, so they are written after the window is reset with
  // an empty rect.
  SetWindow(pc, {});
  WriteMore(pc, kMoreAboveRow, view.first > 0, '\x1e');
  // The lower indicator shows while entries remain past the last visible row.
  WriteMore(pc, kMoreBelowRow, view.Last() + 1 < view.count, '\x1f');
}

// The selected station's card, when the directory knows the call.
void ShowCard(platform::Machine& pc, StationDirectory& directory, const std::string& call,
              const DialogSettings& settings) {
  SetWindow(pc, {});
  const std::uint8_t attr =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  // The card area is blanked every time, so a call the directory does not find leaves an empty
  // card.
  for (int row = 0; row < kCardRows; ++row) {
    screen::WriteCharsAt(pc, kCardLeft, kCardTop + row, kCardWidth, ' ', attr);
  }
  // FindStation loads the record into directory.buffer and may complete it. TellUnsavedCompletion
  // is called whatever the result.
  const int found = FindStation(directory, call);
  TellUnsavedCompletion(pc, directory, settings.morse);
  if (found != kStationFound) return;
  const StationRecord& record = directory.buffer.record;
  const auto centred = [&](int row, const std::string& text) {
    // The column is centred in the card and made 0-based by the - 1. For an 8-character text, 10 -
    // 4 = 6, written at kCardLeft + 5. Row 3 lands on kCardTop + 2.
    const int column = (kCardWidth + 2) / 2 - static_cast<int>(text.size()) / 2;
    screen::WriteAt(pc, kCardLeft + column - 1, kCardTop + row - 1, text, attr);
  };
  const std::string grid = screen::RemoveSpaces(record.grid);
  screen::WriteAt(pc, kCardLeft, kCardTop, screen::RemoveSpaces(record.call), attr);
  // The grid is right-aligned: it ends at the card's last cell.
  screen::WriteAt(pc, kCardLeft + kCardWidth - static_cast<int>(grid.size()), kCardTop, grid, attr);
  centred(3, screen::RemoveSpaces(record.name));
  centred(4, screen::RemoveSpaces(record.equipment));
  centred(5, "Revised  " + screen::IntToText(record.lastRevision));
}

// Esc, F2, the call and Enter: the way back into station 2's dialog with the call typed.
void StuffCall(platform::Machine& pc, const std::string& call) {
  // Esc ends this list's loop; F2 and the typed call then go to station 2's dialog.
  pc.StuffKey(platform::key::kEsc, platform::scan::kEsc);
  pc.StuffKey(0, platform::scan::kF2);
  for (char ch : screen::RemoveSpaces(call)) pc.StuffKey(static_cast<std::uint8_t>(ch), 0);
  pc.StuffKey(platform::key::kEnter, platform::scan::kEnter);
}

}  // namespace

void CheatSheet(platform::Machine& pc, StationDirectory& directory, std::string_view pattern,
                const DialogSettings& settings) {
  // CheatSheetCalls never returns an empty list, so calls[view.selected] with selected 0 is always
  // valid.
  const CheatSheetPattern parsed = ParseCheatSheetPattern(pattern);
  const std::vector<std::string> calls = CheatSheetCalls(directory.index, parsed);
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  const screen::WindowState state = screen::SaveWindowState(pc);

  DrawSheet(pc);
  ListView view{static_cast<int>(calls.size())};
  // -1 matches no entry, so the first pass always draws a card.
  int cardShown = -1;
  for (;;) {
    DrawList(pc, calls, view, parsed);
    // ShowCard reads the directory file, so it runs only when the selection changed.
    if (view.selected != cardShown) {
      ShowCard(pc, directory, calls[static_cast<std::size_t>(view.selected)], settings);
      cardShown = view.selected;
    }
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEsc) break;
    if (key == platform::key::kEnter) {
      const std::string& call = calls[static_cast<std::size_t>(view.selected)];
      // Only the "Nil !!" and "OverFlow!" entries contain '!', so Enter on them does nothing.
      if (call.find('!') == std::string::npos) StuffCall(pc, call);
      // The loop goes on, and the next ReadKey returns the queued Esc, which ends it.
      continue;
    }
    // Other characters are ignored. A 0 means an extended key, whose scan code is read next.
    if (key != 0) continue;
    switch (pc.ReadKey()) {
      // Down and Up scroll the window, while PgDn and PgUp move the selection.
      case platform::scan::kDown:
        view.ScrollDown();
        break;
      case platform::scan::kUp:
        view.ScrollUp();
        break;
      case platform::scan::kPgDn:
        view.SelectNext();
        break;
      case platform::scan::kPgUp:
        view.SelectPrevious();
        break;
      case platform::scan::kShiftF1:
        OpenHelp(pc, settings, screen::topic::kCheatSheet);
        break;
      default:
        break;
    }
  }
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
