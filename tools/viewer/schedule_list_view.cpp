/*
 * Shows the sorted skeds in a scrolling list window, below a heading row and above a key legend.
 * ViewSchedules draws the headings over the full screen, narrows the window to the list rows and
 * takes the opening top from OpeningTop. It then redraws the list from `top` after every key.
 * `top` is the only state, and Scroll keeps it between 0 and the last top that still fills the
 * window. NowKeyFromArguments and OpeningTop share DateKey's scale, in which 1.0 is one day.
 */
#include "tools/viewer/schedule_list_view.h"

#include <algorithm>
#include <cctype>

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "tools/common/key_press.h"
#include "tools/viewer/sked_key.h"

namespace kv::viewer {

namespace {

// Ten minutes as a fraction of a day (600 / 86400), in the unit DateKey uses.
constexpr engine::Real kTenMinutes = 0.0069444L;
constexpr std::uint8_t kListAttr = 0x70;  // black on light grey
constexpr std::uint8_t kMarkAttr = 116;   // red on light grey
constexpr int kListLeft = 2, kListRight = 79, kListTop = 2;

// True only for exactly `count` characters that are all digits: "7" fails a count of 2, while "07"
// passes.
bool AllDigits(const std::string& text, std::size_t count) {
  return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) != 0;
         });
}

void DrawHeadings(platform::Machine& pc) {
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  const std::uint8_t white = screen::ColorAttr(con, screen::kBlue, screen::kWhite, false);
  const std::uint8_t yellow = screen::ColorAttr(con, screen::kBlue, screen::kYellow, false);
  screen::WriteCharsAt(pc, 1, 1, platform::kScreenColumns, ' ', white);
  screen::WriteAt(pc, 3, 1,
                  "Stn_A (W)   Stn_B (E)    Mo  Day Time  Freq  Pa Pb \xde -Not in dir \xb3 "
                  "*Not wkd",
                  white);
  screen::WriteCharsAt(pc, 1, platform::kScreenRows, platform::kScreenColumns, ' ', white);
  struct Piece {
    std::string_view text;
    std::uint8_t attr;
  };
  const Piece legend[] = {{"\x18,\x19", white}, {" (Up/Dn one line)      ", yellow},
                          {"PgUp,PgDn", white}, {" (Up/Dn full screen)      ", yellow},
                          {"Esc", white},       {" (Exit)", yellow}};
  // Legend pieces are laid end to end from column 3, each starting where the previous text ended,
  // so the white keys and yellow descriptions alternate.
  int column = 3;
  for (const Piece& piece : legend) {
    screen::WriteAt(pc, column, platform::kScreenRows, piece.text, piece.attr);
    column += static_cast<int>(piece.text.size());
  }
}

void DrawLine(platform::Machine& pc, int row, const ViewerSked* sked) {
  // The whole line (78 columns) is blanked first, so a shorter sked, or an empty slot past the
  // end, leaves nothing of what was drawn there before.
  screen::WriteCharsAt(pc, 1, row, kListRight - kListLeft + 1, ' ', kListAttr);
  if (sked == nullptr) return;
  screen::WriteAt(pc, 1, row, std::string(1, sked->markA), kMarkAttr);
  screen::WriteAt(pc, 2, row, sked->stationA, kListAttr);
  screen::WriteAt(pc, 13, row, std::string(1, sked->markB), kMarkAttr);
  screen::WriteAt(pc, 14, row, sked->stationB, kListAttr);
  screen::WriteAt(pc, 27, row, sked->mo, kListAttr);
  screen::WriteAt(pc, 31, row, sked->day, kListAttr);
  screen::WriteAt(pc, 35, row, sked->time, kListAttr);
  screen::WriteAt(pc, 41, row, sked->freq, kListAttr);
  screen::WriteAt(pc, 47, row, sked->pa, kListAttr);
  screen::WriteAt(pc, 50, row, sked->pb, kListAttr);
  screen::WriteAt(pc, 53, row, sked->notes, kListAttr);
}

void DrawList(platform::Machine& pc, const std::vector<ViewerSked>& skeds, std::size_t top) {
  for (std::size_t line = 0; line < kListLines; ++line) {
    const std::size_t n = top + line;
    // Slots past the last sked are drawn blank through a null sked.
    DrawLine(pc, static_cast<int>(line + 1), n < skeds.size() ? &skeds[n] : nullptr);
  }
}

// Moves the top by up to `lines` (negative: towards the start); a move cut short at
// either end sounds the tone once.
void Scroll(platform::Machine& pc, std::size_t& top, std::size_t lastTop, long lines) {
  // Signed arithmetic makes moving up from top 0 give -1 to clamp instead of wrapping. For top 10,
  // lastTop 12 and a PgDn of 23, wanted is 33, top becomes 12 and the tone sounds.
  const long wanted = static_cast<long>(top) + lines;
  const long limited = std::clamp(wanted, 0L, static_cast<long>(lastTop));
  top = static_cast<std::size_t>(limited);
  if (limited != wanted) {
    pc.Tone(400, 75);
    pc.Delay(75);
  }
}

}  // namespace

std::optional<engine::Real> NowKeyFromArguments(const std::vector<std::string>& args,
                                                int currentYear) {
  // args[0] is not looked at, and the three digit groups must follow it exactly: "12 31 2359"
  // gives DateKey(currentYear, 12, 31, "2359").
  if (args.size() != 4 || !AllDigits(args[1], 2) || !AllDigits(args[2], 2) ||
      !AllDigits(args[3], 4)) {
    return std::nullopt;
  }
  return DateKey(currentYear, std::stoi(args[1]), std::stoi(args[2]), args[3]);
}

std::size_t OpeningTop(const std::vector<ViewerSked>& skeds, std::optional<engine::Real> nowKey,
                       int currentYear, int currentMonth) {
  if (!nowKey) return 0;
  // The highest top that still fills the window: 30 skeds and 23 lines give 7.
  const std::size_t lastTop = skeds.size() > kListLines ? skeds.size() - kListLines : 0;
  for (std::size_t n = 0; n < skeds.size(); ++n) {
    // Keys are computed afresh with SkedKey rather than read from the sked. The comparison is
    // strict, so a sked that started exactly ten minutes ago is passed over. With 30 skeds and the
    // first match at index 25, min(25, 7) opens the list at 7.
    if (SkedKey(skeds[n], currentYear, currentMonth) > *nowKey - kTenMinutes) {
      return std::min(n, lastTop);
    }
  }
  return 0;
}

void ViewSchedules(platform::Machine& pc, const std::vector<ViewerSked>& skeds,
                   std::optional<engine::Real> nowKey) {
  DrawHeadings(pc);
  // The list window covers rows 2 to 24 for the rest of the view.
  pc.console.Window(kListLeft, kListTop, kListRight, kListTop + kListLines - 1);
  const platform::DateTime today = pc.Now();
  std::size_t top = OpeningTop(skeds, nowKey, today.year, today.month);
  // With 23 or fewer skeds, scrolling is off and every key but Esc is ignored.
  const bool scrolls = skeds.size() > kListLines;
  const std::size_t lastTop = scrolls ? skeds.size() - kListLines : 0;
  const auto page = static_cast<long>(kListLines);
  for (;;) {
    DrawList(pc, skeds, top);
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    if (key.ch == platform::key::kEsc) return;
    // Ordinary keys other than Esc are ignored, but the list is still redrawn on the next pass.
    if (!key.Extended() || !scrolls) continue;
    switch (key.scan) {
      case platform::scan::kDown:
        Scroll(pc, top, lastTop, 1);
        break;
      case platform::scan::kUp:
        Scroll(pc, top, lastTop, -1);
        break;
      case platform::scan::kPgDn:
        Scroll(pc, top, lastTop, page);
        break;
      case platform::scan::kPgUp:
        Scroll(pc, top, lastTop, -page);
        break;
      default:
        break;
    }
  }
}

}  // namespace kv::viewer
