/*
 * Builds and reads "SCHED.SRT". RebuildSortedList reads the schedule, directory and worked files,
 * marks unworked stations and orders each sked's stations by longitude. It then writes the report
 * of calls missing from the directory, computes keys and sorts, and writes one line per sked; each
 * step first names itself in the status window. ReadOrExit and WriteOrExit turn a failed read into
 * the caller's exit code and a failed write into a DOS error exit, so no step goes on without its
 * data.
 */
#include "tools/viewer/sorted_list.h"

#include <optional>
#include <string>

#include "platform/dos_error.h"
#include "platform/file_ops.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "screen/text_helpers.h"
#include "stations/directory_file.h"
#include "tools/common/text_lines.h"
#include "tools/viewer/dirinfo.h"
#include "tools/viewer/sked_key.h"
#include "tools/viewer/station_order.h"
#include "tools/viewer/viewer_screen.h"

namespace kv::viewer {

namespace {

const std::string kDirectory(stations::kDirectoryFile);
constexpr std::size_t kSortedLineLength = 255;
// The sort shows its progress every so many skeds.
constexpr std::size_t kProgressEvery = 25;

std::string Number(std::size_t n) {
  return screen::IntToText(static_cast<std::int64_t>(n));
}

std::string ReadOrExit(const std::string& name, int exitCode) {
  std::optional<std::string> text = platform::ReadFile(name);
  // The detail is empty because the exit handler prints its own line for the missing-file codes.
  if (!text) throw platform::ProgramExit{exitCode, {}};
  return std::move(*text);
}

void WriteOrExit(const std::string& name, const std::string& text) {
  // Writes go through kWorkFile; a failure ends the program with the DOS error matching errno and
  // names the file.
  const platform::WriteOutcome written = platform::WriteFileSafely(name, kWorkFile, text);
  if (!written.Ok()) {
    throw platform::ProgramExit{platform::DosErrorFromErrno(written.error),
                                name + " cannot be written: " + written.Reason() + "."};
  }
}

platform::DateTime FileDate(const std::string& name) {
  const std::optional<platform::FileTime> stamp = platform::FileModified(name);
  // A file without a stamp gives a default DateTime in the report instead of failing the rebuild.
  return stamp ? stamp->local : platform::DateTime{};
}

std::vector<ViewerSked> ReadSkeds(std::string_view text) {
  std::vector<ViewerSked> skeds;
  for (const std::string& line : companion::ReadTextLines(text, kSkedLineLength)) {
    // Lines that ReadSkedLine rejects are dropped, so the list can be shorter than the file.
    if (std::optional<ViewerSked> sked = ReadSkedLine(line)) skeds.push_back(std::move(*sked));
  }
  return skeds;
}

void MarkWorkedStations(platform::Machine& pc, std::vector<ViewerSked>& skeds,
                        const std::vector<std::string>& worked) {
  ShowStatus(pc, "Checking which Stns you've worked - At       ");
  for (std::size_t i = 0; i < skeds.size(); ++i) {
    ShowStatusNumber(pc, 42, "#" + Number(i + 1));
    MarkWorked(skeds[i], worked);
  }
}

std::vector<std::string> OrderStations(platform::Machine& pc, std::vector<ViewerSked>& skeds,
                                       std::vector<DirectoryStation> directory) {
  ShowStatus(pc, " Checking      skeds for Eastern Stn - at #    ");
  ShowStatusNumber(pc, 12, Number(skeds.size()));
  StationOrder order(std::move(directory));
  for (std::size_t i = 0; i < skeds.size(); ++i) {
    ShowStatusNumber(pc, 45, Number(i + 1));
    order.Order(skeds[i]);
  }
  return order.Missing();
}

void Sort(platform::Machine& pc, std::vector<ViewerSked>& skeds) {
  const platform::DateTime today = pc.Now();
  ShowStatus(pc, "Calculating Julian Dates & Times");
  // Keys are computed once, all with the same current year and month, before the sort compares
  // them.
  for (ViewerSked& sked : skeds) sked.key = SkedKey(sked, today.year, today.month);
  ShowStatus(pc, "Sorting... Finished      out of      Skeds");
  ShowStatusNumber(pc, 36, Number(skeds.size()));
  SelectionSort(skeds, [&](std::size_t filled) {
    // Progress is shown only at every 25th place and at the last one: 60 skeds show 25, 50 and 60.
    if (filled % kProgressEvery != 0 && filled != skeds.size()) return;
    ShowStatusNumber(pc, 24, Number(filled));
    pc.Present();
  });
}

}  // namespace

bool SortedListIsStale() {
  const std::optional<platform::FileTime> schedules = platform::FileModified(kScheduleFile);
  // No "SCHED.SKD" means there is nothing to rebuild from, even when "SCHED.SRT" is missing too.
  if (!schedules) return false;
  const std::optional<platform::FileTime> sorted = platform::FileModified(kSortedFile);
  // Stamps are compared in nanoseconds, and equal stamps count as up to date.
  return !sorted || sorted->ns < schedules->ns;
}

std::vector<ViewerSked> RebuildSortedList(platform::Machine& pc) {
  ShowStatus(pc, "Reading SCHED.SKD");
  // Files are read in this order, so when both are missing the program ends with 500.
  std::vector<ViewerSked> skeds = ReadSkeds(ReadOrExit(kScheduleFile, kSchedulesMissingExitCode));
  ShowStatus(pc, "Reading KV3_DIR.DAT");
  std::vector<DirectoryStation> directory =
      ReadDirectoryStations(ReadOrExit(kDirectory, kDirectoryMissingExitCode));
  ShowStatus(pc, "Reading MYQSOS.SKD");
  const std::vector<std::string> worked =
      ReadWorkedCalls(platform::ReadFile(kWorkedFile).value_or(std::string()));

  // Worked marks are set before OrderStations, which appends "-" to calls it cannot place, so the
  // worked lookup still sees the plain call.
  MarkWorkedStations(pc, skeds, worked);
  const std::vector<std::string> missing = OrderStations(pc, skeds, std::move(directory));
  ShowStatus(pc, "Saving list of calls missing from DIR");
  WriteOrExit(kDirInfoFile,
              DirInfoText(pc.Now(), FileDate(kScheduleFile), FileDate(kDirectory), missing));
  Sort(pc, skeds);
  ShowStatus(pc, "Writing SCHED.SRT");
  std::string sorted;
  for (const ViewerSked& sked : skeds) sorted += SortedLine(sked) + "\r\n";
  WriteOrExit(kSortedFile, sorted);
  return skeds;
}

std::vector<ViewerSked> ReadSortedList() {
  std::vector<ViewerSked> skeds;
  for (const std::string& line : companion::ReadTextLines(
           ReadOrExit(kSortedFile, kSortedMissingExitCode), kSortedLineLength)) {
    // Every line becomes a sked here; unlike ReadSkeds, no lines are dropped.
    skeds.push_back(ReadSortedLine(line));
  }
  return skeds;
}

}  // namespace kv::viewer
