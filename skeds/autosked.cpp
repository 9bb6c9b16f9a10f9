/*
 * Asks the operator for a booking's frequency in a framed pop-up and books a schedule into both
 * the table and its file. AskSkedFrequency saves the screen and window around the prompt. BookSked
 * fills the entry line, turns it into a schedule, rekeys the table and appends the schedule's line
 * to disk.
 */
#include "skeds/autosked.h"

#include "screen/colors.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "skeds/schedule_file.h"
#include "stations/input_line.h"

namespace kv::skeds {

namespace {

constexpr int kPromptLeft = 28;
constexpr int kPromptRight = 51;
constexpr std::size_t kFrequencyWidth = 4;

}  // namespace

std::optional<std::string> AskSkedFrequency(platform::Machine& pc, int screenRow,
                                            std::string_view defaultFrequency,
                                            const platform::CursorShape& cursor,
                                            const std::function<void()>& help) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);

  const std::uint8_t attr = screen::ColorAttr(pc.console, screen::kLightGray, screen::kBlue, true);
  pc.console.Window(kPromptLeft, screenRow - 1, kPromptRight, screenRow + 1);
  screen::FillWindow(pc, ' ', attr);
  screen::DrawFrame(pc, " Frequency ", screen::kSingleFrame, attr, attr);
  pc.console.SetTextAttr(attr);
  pc.console.Write("(default is " + std::string(defaultFrequency) + ") ");
  const std::string answer = stations::ReadInputLine(pc, ' ', {cursor, help});

  // The screen is restored before the answer is judged, so every outcome, Esc included, leaves the
  // screen as it was.
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, window);
  if (answer == stations::kQuitEntry) return std::nullopt;
  if (answer.empty()) return std::string(defaultFrequency);
  return screen::Limit(answer, kFrequencyWidth);
}

bool BookSked(ScheduleTable& table, const SkedRecord& sked, int pcYear, int pcMonth,
              std::string_view ownCall) {
  if (table.Full()) return false;
  // The sked is copied onto the entry line, which AddEntryLine then keeps as a schedule by opening
  // a new blank line after it.
  table.EntryLine() = sked;
  if (!AddEntryLine(table)) return false;
  ComputeSkedKeys(table, pcYear, pcMonth);
  table.summariesStale = true;
  AppendSchedule(table, sked, ownCall);
  return true;
}

}  // namespace kv::skeds
