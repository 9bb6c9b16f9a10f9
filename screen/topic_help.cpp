/*
 * Shows a help topic full screen and lets the user scroll, step between highlighted
 * cross-references, follow them and go back. ShowTopicHelp reads the help file and finds the topic
 * first, and it creates a CallerScreen only when something will be drawn. The CallerScreen
 * constructor saves the screen, window, cursor and, optionally, graphics; its destructor puts them
 * back when the function returns. TopicViewer owns the key loop. Open pushes a name onto the
 * history and Show redraws the frame and text, while links and Backspace reread the help file on
 * each jump rather than keeping it.
 */
#include "screen/topic_help.h"

#include <deque>
#include <optional>
#include <string>

#include "platform/key_codes.h"
#include "screen/bright_runs.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/help_file.h"
#include "screen/help_topics.h"
#include "screen/run_error_notice.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"

namespace kv::screen {

namespace {
using platform::kScreenColumns;
using platform::kScreenRows;

constexpr std::string_view kTitle = "KELVORA 3.06 HELP         <F1> for Help on using Help!";
constexpr int kFirstTextRow = 2;
constexpr int kLastTextRow = 24;
// Rows 2 to 24 give 23 rows of text between the bar on the top row and the bar on the bottom row.
constexpr int kTextRows = kLastTextRow - kFirstTextRow + 1;
constexpr int kMarkColumn = 3;
constexpr std::uint8_t kTextAttr = 0x07;
constexpr std::uint8_t kUpMark = 30;
constexpr std::uint8_t kDownMark = 31;

// Everything ShowTopicHelp puts back when it ends.
class CallerScreen {
 public:
  // Members start in declaration order, so the saveGraphics hook runs before the window state and
  // cursor shape are taken. The screen copy follows in the body. graphicsSaved_ is true only when
  // a hook exists and returns true.
  CallerScreen(platform::Machine& pc, const HelpSettings& settings)
      : pc_(pc),
        settings_(settings),
        graphicsSaved_(settings.saveGraphics && settings.saveGraphics()),
        state_(SaveWindowState(pc)),
        cursor_(SaveCursorShape(pc)) {
    SaveScreen(pc, screen_);
  }
  // Undoes the save in steps: the screen cells, then the window, cursor position and attribute,
  // then the cursor shape. Graphics come last, and only if they were saved and a restore hook
  // exists.
  ~CallerScreen() {
    RestoreScreen(pc_, screen_);
    RestoreWindowState(pc_, state_);
    pc_.screen.cursorShape = cursor_;
    if (graphicsSaved_ && settings_.restoreGraphics) settings_.restoreGraphics();
  }
  CallerScreen(const CallerScreen&) = delete;
  CallerScreen& operator=(const CallerScreen&) = delete;

 private:
  platform::Machine& pc_;
  // Held by reference, so the settings must outlive this object.
  const HelpSettings& settings_;
  bool graphicsSaved_;
  WindowState state_;
  platform::CursorShape cursor_;
  ScreenBuffer screen_;
};

// The help viewer: one topic on the screen at a time, the names shown so far behind it.
class TopicViewer {
 public:
  TopicViewer(platform::Machine& pc, const HelpSettings& settings) : pc_(pc), settings_(settings) {}

  // Esc is the only way out. A zero byte marks an extended key whose scan code comes from the next
  // ReadKey, and any other key is ignored.
  void Run(std::string_view name, TopicLines lines) {
    Open(name, std::move(lines));
    for (;;) {
      const std::uint8_t key = pc_.ReadKey();
      if (key == platform::key::kEsc) return;
      if (key == 0) {
        OnExtendedKey(pc_.ReadKey());
      } else if (key == platform::key::kTab) {
        Select(true);
      } else if (key == platform::key::kEnter) {
        FollowLink();
      } else if (key == platform::key::kBackspace) {
        GoBack();
      }
    }
  }

 private:
  void OnExtendedKey(std::uint8_t scan) {
    switch (scan) {
      case platform::scan::kShiftTab:
        Select(false);
        break;
      case platform::scan::kDown:
        Scroll(+1);
        break;
      case platform::scan::kUp:
        Scroll(-1);
        break;
      case platform::scan::kF1:
        // F1 goes through the same lookup as a link, so the using-help topic is pushed onto the
        // history and Backspace returns from it.
        OpenIfFound(topic::kUsingHelp);
        break;
      default:
        break;
    }
  }

  // Reads the help file again and shows the topic when it has it.
  void OpenIfFound(std::string_view name) {
    // Because the file is read again on every jump, a file that has become unreadable, or a name
    // it lacks, simply leaves the current topic on screen.
    const HelpData file = ReadHelpData(settings_, std::string(kHelpFileName));
    if (!file.Ok()) return;
    if (std::optional<TopicLines> lines = FindTopic(file.text, name)) Open(name, std::move(*lines));
  }

  void Open(std::string_view name, TopicLines lines) {
    // The history holds at most kTopicHistoryDepth names. With a depth of 100, pushing the 101st
    // drops the oldest, so Backspace can step back at most 99 times.
    if (history_.size() == kTopicHistoryDepth) history_.pop_front();
    history_.emplace_back(name);
    Show(std::move(lines));
  }

  void GoBack() {
    // The current topic is the last entry, so going back needs at least two. The current name is
    // dropped even when the file then cannot be read or lacks the earlier topic.
    if (history_.size() < 2) return;
    history_.pop_back();
    const HelpData file = ReadHelpData(settings_, std::string(kHelpFileName));
    if (!file.Ok()) return;
    if (std::optional<TopicLines> lines = FindTopic(file.text, history_.back())) {
      Show(std::move(*lines));
    }
  }

  void FollowLink() {
    if (!selected_) return;
    // The topic name is taken from the selected run through RunText, limited to kTopicNameLength
    // characters.
    const std::string name = RunText(pc_, *selected_, kTopicNameLength);
    OpenIfFound(name);
  }

  void Show(TopicLines lines) {
    lines_ = std::move(lines);
    // Every new or revisited topic starts at its first line.
    top_ = 0;
    DrawFrame();
    DrawText();
  }

  void DrawFrame() {
    platform::Console& con = pc_.console;
    con.Window(1, 1, kScreenColumns, kScreenRows);
    SetColors(con, kBlack, kWhite, false);
    con.ClrScr();
    HideCursor(pc_);
    const std::uint8_t bar = ColorAttr(con, kBlue, kWhite, true);
    WriteCharsAt(pc_, 1, 1, kScreenColumns, ' ', bar);
    WriteCharsAt(pc_, 1, kScreenRows, kScreenColumns, ' ', bar);
    // Integer halving puts any odd leftover column to the right of the 54-character title; with 80
    // columns the title starts at column (80 - 54) / 2 + 1 = 14.
    WriteAt(pc_, (kScreenColumns - static_cast<int>(kTitle.size())) / 2 + 1, 1, kTitle, bar);
  }

  // The visible lines, "~" switching between light grey and bright white, and the marks
  // for lines hidden above and below.
  void DrawText() {
    // Each redraw drops the selection, since the bright runs may have moved with the text.
    selected_.reset();
    for (int r = 0; r < kTextRows; ++r) {
      const int row = kFirstTextRow + r;
      WriteCharsAt(pc_, 1, row, kScreenColumns, ' ', kTextAttr);
      const std::size_t index = static_cast<std::size_t>(top_ + r);
      if (index < lines_.size()) DrawLine(lines_[index], row);
    }
    const std::uint8_t mark = ColorAttr(pc_.console, kBlue, kYellow + kBlink, true);
    const bool above = top_ > 0;
    // Lines remain below when the window ends before the last line. With 30 lines and top_ at 5,
    // indices 5 to 27 are shown and 28 and 29 are below.
    const bool below = top_ + kTextRows < static_cast<int>(lines_.size());
    WriteCharsAt(pc_, kMarkColumn, 1, 1, above ? kUpMark : ' ', mark);
    WriteCharsAt(pc_, kMarkColumn, kScreenRows, 1, below ? kDownMark : ' ', mark);
  }

  void DrawLine(std::string_view line, int row) {
    std::uint8_t attr = kTextAttr;
    int column = 1;
    for (char c : line) {
      // The switch character toggles the attribute and takes no cell, so markers never count
      // towards the width. Any text past the last column is dropped.
      if (c == kHighlightSwitch) {
        attr = attr == kTextAttr ? kBrightAttr : kTextAttr;
        continue;
      }
      if (column > kScreenColumns) break;
      pc_.screen.Char(column, row) = static_cast<std::uint8_t>(c);
      pc_.screen.Attr(column, row) = attr;
      ++column;
    }
  }

  void Scroll(int by) {
    const int lines = static_cast<int>(lines_.size());
    if (lines <= kTextRows) return;
    // The top line is clamped to 0 through lines minus kTextRows. With 30 lines it ranges from 0
    // to 7, and a step past either end redraws nothing.
    const int top = std::clamp(top_ + by, 0, lines - kTextRows);
    if (top == top_) return;
    top_ = top;
    DrawText();
  }

  // Tab / Shift+Tab: the next cross-reference after (or before) the chosen one.
  void Select(bool forward) {
    // With nothing selected, a forward search starts before the first column of the first text
    // row, and a backward search starts past the last column of the last text row.
    int column = forward ? 0 : kScreenColumns + 1;
    int row = forward ? kFirstTextRow : kLastTextRow;
    if (selected_) {
      // The old selection is painted back to plain bright before moving. The search continues from
      // its end going forward, or from its start going back.
      PaintRun(pc_, *selected_, kBrightAttr);
      column = forward ? selected_->to : selected_->from;
      row = selected_->row;
    }
    selected_ = NextBrightRun(pc_, column, row, kFirstTextRow, kLastTextRow, forward);
    // When no further run is found, selected_ is left empty, so the next Tab starts again from the
    // top.
    if (selected_) PaintRun(pc_, *selected_, LinkAttr(pc_));
  }

  platform::Machine& pc_;
  const HelpSettings& settings_;
  std::deque<std::string> history_;
  TopicLines lines_;
  int top_ = 0;
  std::optional<BrightRun> selected_;
};
}  // namespace

void ShowTopicHelp(platform::Machine& pc, const HelpSettings& settings, std::string_view topic) {
  const HelpData file = ReadHelpData(settings, std::string(kHelpFileName));
  // Even an unreadable file saves the caller's screen around the notice, since the notice clears
  // the whole screen.
  if (!file.Ok()) {
    const CallerScreen caller(pc, settings);
    ReportFileError(pc, settings.morse, kHelpFileName, file.dosError);
    return;
  }
  std::optional<TopicLines> lines = FindTopic(file.text, topic);
  // A topic the file lacks returns before anything is saved or drawn.
  if (!lines) return;
  const CallerScreen caller(pc, settings);
  TopicViewer(pc, settings).Run(topic, std::move(*lines));
}

}  // namespace kv::screen
