/*
 * Decides, on each check, whether a schedule entry starts within the next five minutes, and keeps
 * the answer in the caller's UpcomingSkedState. UpcomingSkedCheck sets upcoming and index, and
 * sets alertDue once for each new upcoming stretch. SoundUpcomingSkedAlert later consumes
 * alertDue, so it only sounds something after a check has set it. The two line builders read the
 * entry through Upcoming, which trusts index only while upcoming is set and index lies inside the
 * table.
 */
#include "skeds/upcoming_sked.h"

#include "screen/text_helpers.h"

namespace kv::skeds {

namespace {
// How many times the word SKED, with its trailing word spaces, is sent per alert.
constexpr int kSkedAlertRepeats = 3;
// The line's place on row 1: a shorter line leaves nothing of a longer one.
constexpr std::size_t kUpcomingLineWidth = 24;

const SkedRecord* Upcoming(const ScheduleTable& table, const UpcomingSkedState& state) {
  // Checking the index against Count() means a table with fewer entries than when the check ran
  // yields no line rather than a read past its end.
  if (!state.upcoming || state.index < 0 || state.index >= table.Count()) return nullptr;
  return &table.entries[state.index];
}
}  // namespace

void UpcomingSkedCheck(const ScheduleTable& table, engine::Real instant, UpcomingSkedState& state) {
  state.upcoming = false;
  // The loop does not stop at the first match, so the last matching entry in table order wins.
  // Both bounds are strict, so a key equal to the instant is not upcoming.
  for (int i = 0; i < table.Count(); ++i) {
    const engine::Real key = table.entries[i].key;
    if (key > instant && key < instant + kUpcomingSkedDays) {
      state.upcoming = true;
      state.index = i;
    }
  }
  // alerted stays true across later checks of the same stretch, so the alert becomes due only on
  // the first check that finds it.
  if (state.upcoming && !state.alerted) {
    state.alertDue = true;
    state.alerted = true;
  }
  if (!state.upcoming) state.alerted = false;
}

void ClearUpcomingSked(UpcomingSkedState& state) {
  state.upcoming = false;
  state.alertDue = false;
}

void SoundUpcomingSkedAlert(platform::Machine& pc, UpcomingSkedState& state, bool skedAlertOn,
                            const screen::MorseTiming& morse) {
  if (!state.alertDue) return;
  // The flag is consumed even when the alert is switched off, so turning the alert on later does
  // not play an old one.
  state.alertDue = false;
  if (!skedAlertOn) return;
  pc.Present();
  for (int i = 0; i < kSkedAlertRepeats; ++i) {
    screen::MorseWord(pc, morse, "SKED");
    screen::MorseWordSpace(pc, morse);
    screen::MorseWordSpace(pc, morse);
  }
}

std::string UpcomingSkedLine(const ScheduleTable& table, const UpcomingSkedState& state) {
  const SkedRecord* sked = Upcoming(table, state);
  if (sked == nullptr) return {};
  // With 24 cells every time, a short line overwrites all of a longer earlier one on row 1.
  return screen::PadRight(sked->station + " : " + sked->time + " " + sked->freq,
                          kUpcomingLineWidth);
}

std::string GraphicsUpcomingSkedLine(const ScheduleTable& table, const UpcomingSkedState& state) {
  const SkedRecord* sked = Upcoming(table, state);
  if (sked == nullptr) return {};
  return "Sked :  " + sked->station + "  at " + sked->time + " on " + sked->freq;
}

}  // namespace kv::skeds
