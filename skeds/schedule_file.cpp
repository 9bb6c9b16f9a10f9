/*
 * Reads and writes the per-call schedule file, with one comma-separated line per schedule.
 * LoadSchedules parses the file into the table, keeps lines beyond kMaxSkeds as text and adds the
 * entry line. SaveSchedules rewrites the whole file through a temporary file and a backup, while
 * AppendSchedule adds a single line. ParseSkedLine and FormatSkedLine share the field order of
 * kFileFields.
 */
#include "skeds/schedule_file.h"

#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "screen/text_helpers.h"
#include "skeds/schedule_overflow.h"
#include "stations/directory_file.h"

namespace kv::skeds {

namespace {

constexpr char kEndOfFileMark = 26;  // Ctrl+Z
constexpr std::string_view kLineEnd = "\r\n";

// The stored fields in file order (the own call before them is not stored).
constexpr SkedField kFileFields[] = {SkedField::kStation, SkedField::kMo,   SkedField::kDay,
                                     SkedField::kTime,    SkedField::kFreq, SkedField::kPa,
                                     SkedField::kPb,      SkedField::kNotes};

}  // namespace

std::string ScheduleFileName(std::string_view ownCall) {
  std::string name(ownCall);
  for (char& c : name) {
    // For example, "QQ1EME/P" gives "QQ1EME_P.SKD".
    if (c == '/' || c == '\\') c = '_';
  }
  return name + ".SKD";
}

SkedRecord ParseSkedLine(std::string_view line) {
  std::string_view rest = line.substr(0, kSkedLineLength);
  // Everything up to the first comma is the own call and is dropped. With no comma at all nothing
  // is skipped, but then no field finds its comma and all fields stay empty.
  if (const std::size_t comma = rest.find(','); comma != std::string_view::npos) {
    rest.remove_prefix(comma + 1);
  }
  SkedRecord sked;
  for (const SkedField field : kFileFields) {
    const std::size_t comma = rest.find(',');
    // A last field with no comma after it is dropped: "OWN,K1ABC,04" gives only the station.
    if (comma == std::string_view::npos) break;
    sked.Field(field) = screen::Limit(rest.substr(0, comma), StoredWidth(field));
    rest.remove_prefix(comma + 1);
  }
  // Keys depend on the current year and month, which the parser does not know, so every parsed
  // schedule starts at 0.
  sked.key = 0;
  return sked;
}

std::string FormatSkedLine(const SkedRecord& sked, std::string_view ownCall) {
  std::string line(ownCall);
  line += ',';
  for (const SkedField field : kFileFields) {
    line += sked.Field(field);
    line += ',';
  }
  line += kLineEnd;
  return line;
}

ScheduleFileContents ParseScheduleFile(std::string_view text) {
  while (!text.empty() && text.back() == kEndOfFileMark) text.remove_suffix(1);
  std::vector<std::string> lines = platform::SplitLines(text);
  ScheduleFileContents contents;
  const std::size_t loaded = std::min<std::size_t>(lines.size(), kMaxSkeds);
  for (std::size_t i = 0; i < loaded; ++i) contents.skeds.push_back(ParseSkedLine(lines[i]));
  contents.unloadedLines.assign(std::make_move_iterator(lines.begin() + loaded),
                                std::make_move_iterator(lines.end()));
  return contents;
}

std::string ScheduleFileText(const ScheduleTable& table, std::string_view ownCall) {
  std::string text;
  for (int i = 0; i < table.SkedCount(); ++i) text += FormatSkedLine(table.entries[i], ownCall);
  for (const std::string& line : table.unloadedLines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

void LoadSchedules(platform::Machine& pc, ScheduleTable& table, std::string_view ownCall,
                   const SkedAlerts& alerts) {
  // The table is reset first, so a missing file leaves exactly the default entry line with the
  // flags cleared before noScheduleFile is set.
  table = ScheduleTable{};
  const std::optional<std::string> text = platform::ReadFile(ScheduleFileName(ownCall));
  if (!text) {
    table.noScheduleFile = true;
    return;
  }
  ScheduleFileContents contents = ParseScheduleFile(*text);
  table.entries = std::move(contents.skeds);
  // The file holds only schedules, so the blank entry line is appended after them to keep it last
  // in the table.
  table.entries.emplace_back();
  table.unloadedLines = std::move(contents.unloadedLines);
  if (!table.unloadedLines.empty()) ShowScheduleOverflow(pc, alerts);
}

std::optional<std::string> SaveSchedules(ScheduleTable& table, std::string_view ownCall) {
  std::optional<std::string> failure = platform::ReplaceFileWithBackup(
      ScheduleFileName(ownCall), ScheduleFileText(table, ownCall), std::string(kSkedBackupFile),
      std::string(kSkedTemporaryFile));
  if (!failure) table.noScheduleFile = false;
  return failure;
}

void AppendSchedule(ScheduleTable& table, const SkedRecord& sked, std::string_view ownCall) {
  const std::string name = ScheduleFileName(ownCall);
  if (!platform::AppendFile(name, FormatSkedLine(sked, ownCall))) {
    // Unlike a failed save, a failed append is not returned; it ends the program through
    // ProgramExit.
    throw platform::ProgramExit{stations::kDiskWriteError, name + " cannot be written."};
  }
  table.noScheduleFile = false;
}

}  // namespace kv::skeds
