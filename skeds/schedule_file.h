#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "skeds/schedule_table.h"
#include "skeds/sked_alerts.h"
#include "skeds/sked_record.h"

namespace kv::skeds {

inline constexpr std::string_view kSkedBackupFile = "KVSKD.BAK";
// The new file is written under this name first and renamed into place.
inline constexpr std::string_view kSkedTemporaryFile = "KVSKD.TMP";
// A line is read up to this many characters.
inline constexpr std::size_t kSkedLineLength = 80;

// The own call followed by ".SKD". A call holding a path separator (a portable call like
// "QQ1EME/P") keeps the file in the current folder: the separator becomes "_".
std::string ScheduleFileName(std::string_view ownCall);

// One line of the file: nine fields, each followed by a comma. The first (the own call)
// is skipped; each later field is taken only when a comma follows it, cut to its width;
// a line with fewer commas leaves that field and all after it empty. Only the first 80
// characters count.
SkedRecord ParseSkedLine(std::string_view line);
// The line for a schedule, own call first, ended by CR LF.
std::string FormatSkedLine(const SkedRecord& sked, std::string_view ownCall);

// What a file holds: the schedules of its first 99 lines, keyed 0, and the lines after.
struct ScheduleFileContents {
  std::vector<SkedRecord> skeds;
  std::vector<std::string> unloadedLines;
};
// Lines end with CR LF or LF; a DOS end-of-file mark (Ctrl+Z) at the very end is dropped.
ScheduleFileContents ParseScheduleFile(std::string_view text);
// The schedules (the entry line left out) and then the unloaded lines, CR LF each.
std::string ScheduleFileText(const ScheduleTable& table, std::string_view ownCall);

// Fills the table from the schedule file at a start of the main routine. A file that
// cannot be read leaves only the entry line and sets no-schedule-file. A file of more
// than 99 lines shows the overflow message (S O F with the audio alerts on) and waits for
// Esc; the lines beyond are kept for the next save.
void LoadSchedules(platform::Machine& pc, ScheduleTable& table, std::string_view ownCall,
                   const SkedAlerts& alerts);

// Writes the table to the schedule file, the file before it becoming "KVSKD.BAK". On
// failure nothing on disk changes and the reason is returned. A saved file clears
// no-schedule-file: from now on there is one.
std::optional<std::string> SaveSchedules(ScheduleTable& table, std::string_view ownCall);

// Appends one schedule's line to the schedule file, creating it when needed, and clears
// no-schedule-file. A file that cannot be written ends the program.
void AppendSchedule(ScheduleTable& table, const SkedRecord& sked, std::string_view ownCall);

}  // namespace kv::skeds
