#include "skeds/existing_sked_note.h"

#include <array>
#include <cmath>

#include "screen/text_helpers.h"

namespace kv::skeds {

namespace {

constexpr engine::Real kMinutesPerDay = 1440;
constexpr std::size_t kNoteLength = 28;

// Marks of a long sequence in a schedule's notes; "40 MINUTES" holds "40 MIN" as well and
// so earns two stars.
constexpr std::array<std::string_view, 8> kStarTexts = {
    "40 MIN", "40 MINUTES", "45 MIN", "45 MINUTES", "50 MIN", "50 MINUTES", "1 HR", "1 HOUR"};

std::string NoteOf(const BookedSked& sked) {
  std::string note = screen::PadRight(sked.station, 11) + std::string(sked.time);
  for (std::string_view text : kStarTexts) {
    if (sked.notes.find(text) != std::string_view::npos) note += " *";
  }
  note = screen::PadRight(note, 18) + std::string(sked.freq);
  return screen::Limit(note, kNoteLength);
}

}  // namespace

std::vector<BookedSked> BookedSkeds(const ScheduleTable& table) {
  std::vector<BookedSked> booked;
  if (table.noScheduleFile) return booked;
  for (int i = 0; i < table.SkedCount(); ++i) {
    const SkedRecord& sked = table.entries[static_cast<std::size_t>(i)];
    booked.push_back({sked.key, sked.station, sked.time, sked.freq, sked.notes});
  }
  return booked;
}

bool SkedInStep(engine::Real skedKey, engine::Real instant, int stepMinutes) {
  // Keys and steps lie on whole minutes; compared as day fractions, a schedule one minute
  // short of the next step would fall on either side of the bound by rounding alone.
  const engine::Real minutesAfter = std::round((skedKey - instant) * kMinutesPerDay);
  return minutesAfter >= 0 && minutesAfter <= stepMinutes - 2;
}

std::string ExistingSkedNote(std::span<const BookedSked> skeds, engine::Real instant,
                             int stepMinutes) {
  std::string note;
  for (const BookedSked& sked : skeds) {
    if (SkedInStep(sked.key, instant, stepMinutes)) note = NoteOf(sked);
  }
  return note;
}

}  // namespace kv::skeds
