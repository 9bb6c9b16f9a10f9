#include "screen/key_help.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/key_codes.h"
#include "screen/bright_runs.h"
#include "screen/direct_write.h"
#include "screen/help_file.h"
#include "screen/help_topics.h"
#include "screen/mouse.h"
#include "screen/run_error_notice.h"
#include "screen/text_helpers.h"
#include "screen/topic_help.h"
#include "screen/window_state.h"

namespace kv::screen {

namespace {
using platform::kScreenColumns;
using platform::kScreenRows;

// How long one wait for a key or the mouse lasts.
constexpr int kWaitMs = 500;
constexpr std::uint8_t kProgramKeyAttr = 0x07;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  const std::string key = TopicKey(name);
  return std::any_of(names.begin(), names.end(),
                     [&key](std::string_view n) { return TopicKey(n) == key; });
}

std::string WithSuffix(std::string name, std::string_view suffix) {
  return name + " " + std::string(suffix);
}

// The key help screen: a page, the cursor, the lit key name under it.
class KeyHelpViewer {
 public:
  KeyHelpViewer(platform::Machine& pc, const HelpSettings& settings, int page)
      : pc_(pc), settings_(settings), page_(std::clamp(page, 1, kKeyHelpPages)) {}

  int Run() {
    if (!ShowPage()) return page_;
    for (;;) {
      UpdateHighlight();
      if (!pc_.KeyPressed()) pc_.WaitForInput(kWaitMs);
      if (FollowMouse() && !Activate()) return page_;
      if (!pc_.KeyPressed()) continue;
      const std::uint8_t key = pc_.ReadKey();
      if (key == platform::key::kEsc) return page_;
      if (key == platform::key::kEnter && !Activate()) return page_;
      if (key == 0 && !OnExtendedKey(pc_.ReadKey())) return page_;
    }
  }

 private:
  // False when the page could not be shown.
  bool OnExtendedKey(std::uint8_t scan) {
    switch (scan) {
      case platform::scan::kUp:
        MoveCursor(0, -1);
        return true;
      case platform::scan::kDown:
        MoveCursor(0, +1);
        return true;
      case platform::scan::kLeft:
        MoveCursor(-1, 0);
        return true;
      case platform::scan::kRight:
        MoveCursor(+1, 0);
        return true;
      case platform::scan::kPgUp:
        page_ = std::max(page_ - 1, 1);
        return ShowPage();
      case platform::scan::kPgDn:
        page_ = std::min(page_ + 1, kKeyHelpPages);
        return ShowPage();
      default:
        return true;
    }
  }

  // The page file onto the screen (a short file leaves the rest as it was), page 3 with
  // the program keys, the cursor and the pointer home, nothing lit.
  bool ShowPage() {
    const std::string name = KeyPageFileName(page_);
    const HelpData page = ReadHelpData(settings_, name);
    if (!page.Ok()) {
      ReportFileError(pc_, settings_.morse, name, page.dosError);
      return false;
    }
    std::copy_n(page.text.begin(), std::min<std::size_t>(page.text.size(), platform::kScreenBytes),
                pc_.screen.cells.begin());
    if (page_ == 3) ShowProgramKeys();
    lit_.reset();
    column_ = row_ = 1;
    if (MouseState* mouse = settings_.mouse) MoveMouse(pc_, *mouse, 0, 0);
    PlaceCursor();
    return true;
  }

  void ShowProgramKeys() {
    for (int i = 0; i < kProgramKeyCount; ++i) {
      const std::string text = "= " + settings_.programKeys[static_cast<std::size_t>(i)];
      WriteAt(pc_, kProgramKeyColumn, kProgramKeyFirstRow + i, text, kProgramKeyAttr);
    }
  }

  // Moves the cursor where the pointer went; true when the left button was clicked.
  bool FollowMouse() {
    MouseState* mouse = settings_.mouse;
    if (mouse == nullptr || !mouse->present) return false;
    MousePoll(pc_, *mouse);
    if (PointerMoved(*mouse)) SetCursor(ToColumn(*mouse, mouse->x), ToRow(*mouse, mouse->y));
    if (!TakeClick(*mouse) || (mouse->clickButtons & platform::kLeftButton) == 0) return false;
    SetCursor(ToColumn(*mouse, mouse->clickX), ToRow(*mouse, mouse->clickY));
    UpdateHighlight();
    return true;
  }

  void MoveCursor(int columns, int rows) { SetCursor(column_ + columns, row_ + rows); }

  void SetCursor(int column, int row) {
    column_ = std::clamp(column, 1, kScreenColumns);
    row_ = std::clamp(row, 1, kScreenRows);
    PlaceCursor();
  }

  void PlaceCursor() {
    pc_.screen.cursorColumn = column_;
    pc_.screen.cursorRow = row_;
  }

  // A key name under the cursor lights up in the link colour; leaving it, it goes back.
  void UpdateHighlight() {
    if (lit_ && lit_->Contains(column_, row_)) return;
    if (lit_) PaintRun(pc_, *lit_, kBrightAttr);
    lit_ = BrightRunAt(pc_, column_, row_);
    if (lit_) PaintRun(pc_, *lit_, LinkAttr(pc_));
    PlaceCursor();
  }

  // Enter or a click: the lit key name's topic, then the page again with the cursor where
  // it was. False when the page could not be shown again.
  bool Activate() {
    if (!lit_) return true;
    const std::string name = KeyHelpTopic(page_, RunText(pc_, *lit_, kScreenColumns));
    ShowTopicHelp(pc_, settings_, name);
    if (settings_.mouse != nullptr) ForgetClicks(pc_, *settings_.mouse);
    const int column = column_;
    const int row = row_;
    if (!ShowPage()) return false;
    SetCursor(column, row);
    return true;
  }

  platform::Machine& pc_;
  const HelpSettings& settings_;
  int page_;
  int column_ = 1;
  int row_ = 1;
  std::optional<BrightRun> lit_;
};

// The mouse set up for the pages while they show, and the caller's ranges back after.
class PagePointer {
 public:
  PagePointer(platform::Machine& pc, MouseState* mouse)
      : pc_(pc),
        mouse_(mouse != nullptr && mouse->present ? mouse : nullptr),
        use_(pc, mouse_ != nullptr) {
    if (mouse_ == nullptr) return;
    saved_ = *mouse_;
    SetTextPointer(*mouse_, 0);
    SetMouseCellRange(pc_, *mouse_, 1, 1, kScreenColumns, kScreenRows);
    ShowPointer(*mouse_);
  }
  ~PagePointer() {
    if (mouse_ == nullptr) return;
    HidePointer(*mouse_);
    SetMouseRange(pc_, *mouse_, saved_.xMin, saved_.yMin, saved_.xMax, saved_.yMax);
    MoveMouse(pc_, *mouse_, saved_.x, saved_.y);
  }
  PagePointer(const PagePointer&) = delete;
  PagePointer& operator=(const PagePointer&) = delete;

 private:
  platform::Machine& pc_;
  MouseState* mouse_;
  MouseState saved_;
  platform::MouseInUse use_;
};
}  // namespace

std::string KeyPageFileName(int page) {
  return "KV_HELP.PG" + std::to_string(page);
}

std::string KeyHelpTopic(int page, std::string_view keyName) {
  std::string name = UpperCase(keyName.substr(0, keyName.find('.')));
  switch (page) {
    case 1:
      if (IsOneOf(name, {"F6"})) return WithSuffix(name, "(Text Realtime Mode)");
      if (IsOneOf(name, {"F9", "RETURN", "ESC"})) return WithSuffix(name, "(Realtime Tracking)");
      return name;
    case 3:
      return std::string(topic::kProgramKeys);
    case 4:
      if (IsOneOf(name, {"UP ARROW", "DOWN ARROW", "ESC", "RETURN", "F9"})) {
        return WithSuffix(name, "(Sked Editor)");
      }
      return name;
    case 7:
      std::erase(name, '*');
      if (IsOneOf(name, {"F6"})) return WithSuffix(name, "(Graphics Realtime Mode)");
      if (IsOneOf(name, {"F9", "RETURN", "ESC"})) return WithSuffix(name, "(Realtime Tracking)");
      return name;
    default:
      return name;
  }
}

int ShowKeyHelp(platform::Machine& pc, const HelpSettings& settings, int page) {
  ScreenBuffer screen;
  SaveScreen(pc, screen);
  const WindowState state = SaveWindowState(pc);
  const platform::CursorShape cursor = SaveCursorShape(pc);
  pc.console.Window(1, 1, kScreenColumns, kScreenRows);
  ShowCursor(pc, settings.cursor);
  int last = page;
  {
    const PagePointer pointer(pc, settings.mouse);
    last = KeyHelpViewer(pc, settings, page).Run();
  }
  RestoreScreen(pc, screen);
  RestoreWindowState(pc, state);
  pc.screen.cursorShape = cursor;
  return last;
}

}  // namespace kv::screen
