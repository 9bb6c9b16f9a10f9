/*
 * Runs the merge of a version 2 log into a PC-File database, one step at a time on screen. The
 * database name gives an eight-character base, and the ".HDR", ".LCP" and ".DTA" names are built
 * from it. The header is read first. A profile then comes from the stored ".LCP" file if the
 * operator accepts it, or else from the mapping screen, which can store it. Only after that is the
 * ".DTA" file checked for writing and the log name asked for; the log's records are then converted
 * through the header's fields and the profile and appended. A quit entry, Esc or an unreadable
 * file ends the job early with a message, while a profile that cannot be written ends the program.
 */
#include "tools/logconv/pcf_merge_job.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/file_ops.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "tools/common/framed_window.h"
#include "tools/common/key_press.h"
#include "tools/logconv/conversion_profile.h"
#include "tools/logconv/converted_file.h"
#include "tools/logconv/entry.h"
#include "tools/logconv/log_conversions.h"
#include "tools/logconv/log_screen.h"
#include "tools/logconv/pcf_header.h"

namespace kv::logconv {

namespace {

// Base names are cut to this many characters before any extension is added.
constexpr std::size_t kBaseNameLength = 8;
constexpr int kQuestionRow = 5;
constexpr int kProblemRow = 7;
constexpr int kLogOpenFailureRow = 5;
constexpr std::string_view kPressEscTail = "   (Press <Esc>)";

// One row per log field, in the same order as kMappingQuestions and as the slots of the profile's
// fields, so index f means the same log field in all three; the number after each name is only
// shown as that field's length.
constexpr std::array<std::string_view, kLogFieldCount> kLogFieldRows = {
    "Date       12", "Time       7", "Call       12", "Grid       9",
    "Band       6",  "Sent       6", "Rcvd       7",  "Comments   22"};

constexpr std::array<std::string_view, kLogFieldCount> kMappingQuestions = {
    "Pick a PCF field to insert the date  into: ",
    "Pick a PCF field to insert the time  into: ",
    "Pick a PCF field to insert the Call  into: ",
    "Pick a PCF field to insert the Grid  into: ",
    "Pick a PCF field to insert the Band  into: ",
    "Pick a PCF field to insert the Reportsent into: ",
    "Pick a PCF field to insert the Reportreceived into: ",
    "Pick a PCF field to insert the       Comments into: "};

// A file the job cannot use: the reason with the error tone, then Esc.
void ShowProblem(platform::Machine& pc, int row, const std::string& problem) {
  pc.Tone(500, 500);
  WriteLineAt(pc, row, problem + ".");
  WriteLineAt(pc, row + 1, "(Press <Esc>)");
  companion::WaitForEsc(pc);
}

// The stored profile, when there is one and the operator wants it.
std::optional<ConversionProfile> StoredProfile(platform::Machine& pc, const std::string& base,
                                               const PcfHeader& header) {
  // Returns nothing in four cases: no ".LCP" file, the operator declines, the file cannot be read,
  // or ReadProfile reports a problem. Only the last two tell the operator, and in every case the
  // caller goes on to the mapping screen.
  const std::string name = base + ".LCP";
  if (!platform::NameExists(name)) return std::nullopt;
  pc.console.GotoXY(1, kQuestionRow);
  if (!AskYes(pc, "Use stored Log Conversion Profile ?  [Y/n] ")) return std::nullopt;
  const std::optional<std::string> text = platform::ReadFile(name);
  if (!text) {
    ShowProblem(pc, kProblemRow, name + " cannot be read; pick the fields again");
    return std::nullopt;
  }
  // The header's field count is passed so that the profile is read against the database it will be
  // used with.
  const ProfileRead read = ReadProfile(*text, static_cast<int>(header.fields.size()), name);
  if (!read.problem.empty()) {
    ShowProblem(pc, kProblemRow, read.problem + "; pick the fields again");
    return std::nullopt;
  }
  return read.profile;
}

void ShowFieldTables(platform::Machine& pc, const std::string& base, const PcfHeader& header) {
  const std::uint8_t attr = pc.console.TextAttr();
  screen::WriteAt(pc, 40, 1, "Fields in " + base + ".DTA", attr);
  screen::WriteAt(pc, 40, 2, "Field #   Name                Length", attr);
  // Database fields are numbered from 1 at column 40, which is the number the operator types in
  // PickFields; they start on row 4 because n starts at 1 and the row is n + 3.
  int n = 1;
  for (const PcfField& field : header.fields) {
    screen::WriteAt(pc, 40, n + 3, "[" + screen::IntToText(n) + "]", attr);
    screen::WriteAt(pc, 50, n + 3, field.name, attr);
    screen::WriteAt(pc, 70, n + 3, screen::IntToText(field.length), attr);
    ++n;
  }
  screen::WriteAt(pc, 2, 1, "Fields in KV LOG file(s)", attr);
  screen::WriteAt(pc, 2, 2, "Name       Length", attr);
  int row = 4;
  for (std::string_view line : kLogFieldRows) screen::WriteAt(pc, 2, row++, line, attr);
}

// The framed box at the lower left in which the operator answers; inside it the text
// wraps at 37 columns.
void OpenAnswerBox(platform::Machine& pc) {
  platform::Console& con = pc.console;
  // The window stays set after return, so the questions of PickDateFormat and PickFields and the
  // save question land in this box until PickProfile restores the window state.
  con.Window(1, 13, 39, 25);
  screen::DrawFrame(pc, "", screen::kSingleFrame, con.TextAttr(), con.TextAttr());
  con.ClrScr();
}

std::optional<int> PickDateFormat(platform::Machine& pc) {
  platform::Console& con = pc.console;
  con.WriteLn("Pick a format for the date to be     inserted into PCF database:");
  con.WriteLn();
  for (std::string_view choice : kDateFormatChoices) con.WriteLn(choice);
  for (;;) {
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    if (key.ch == platform::key::kEsc) return std::nullopt;
    // Keys other than Esc and 1 to 6 are ignored, and a digit key becomes its value: '3' gives
    // format 3.
    if (key.ch >= '1' && key.ch <= '6') return key.ch - '0';
  }
}

bool PickFields(platform::Machine& pc, int fieldCount, ConversionProfile& profile) {
  platform::Console& con = pc.console;
  con.ClrScr();
  con.WriteLn("Enter 0 if the field is not to be    transferred");
  con.WriteLn("to the PCF database");
  con.WriteLn();
  // Each log field in turn gets a database field number bounded by fieldCount; Esc at any question
  // drops the whole mapping, including answers already given.
  for (int f = 0; f < kLogFieldCount; ++f) {
    con.Write(kMappingQuestions[f]);
    const std::optional<int> number = ReadFieldNumber(pc, fieldCount);
    if (!number) return false;
    profile.fields[f] = *number;
    con.WriteLn();
  }
  return true;
}

void SaveProfile(const std::string& name, const ConversionProfile& profile) {
  const platform::WriteOutcome written = platform::WriteNewFile(name, FormatProfile(profile));
  if (!written.Ok()) {
    // A profile the operator asked to store that cannot be written ends the whole program with the
    // DOS error matching errno, not just this job.
    throw platform::ProgramExit{platform::DosErrorFromErrno(written.error),
                                name + " cannot be written: " + written.Reason() + "."};
  }
}

// The mapping screen: the two field tables, the date format and a database field for
// each log field; the profile can be stored. Nothing when the operator presses Esc.
std::optional<ConversionProfile> PickProfile(platform::Machine& pc, const std::string& base,
                                             const PcfHeader& header) {
  // The whole screen and the window state are saved here and restored below, so the merge window
  // looks as it did whether or not a profile was picked.
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  const screen::WindowState state = screen::SaveWindowState(pc);
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::SetColors(con, screen::kBlack, screen::kLightGray, false);
  con.ClrScr();
  ShowFieldTables(pc, base, header);
  OpenAnswerBox(pc);

  std::optional<ConversionProfile> profile;
  if (const std::optional<int> format = PickDateFormat(pc)) {
    // The profile starts with the chosen format and all field slots value-initialised, and
    // PickFields then fills every slot.
    profile = ConversionProfile{*format, {}};
    if (PickFields(pc, static_cast<int>(header.fields.size()), *profile)) {
      if (AskYes(pc, "Save this Coversion profile for      future use ? [Y/n] ")) {
        SaveProfile(base + ".LCP", *profile);
      }
    } else {
      // Esc during the field questions discards the profile, so a date format alone is never
      // returned.
      profile.reset();
    }
  }
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, state);
  return profile;
}

void ShowReminder(platform::Machine& pc, const std::string& logName, const std::string& base) {
  platform::Console& con = pc.console;
  screen::HideCursor(pc);
  companion::OpenFramedWindow(pc, {6, 14, 75, 23}, "", screen::kDoubleFrame,
                              screen::ColorAttr(con, screen::kRed, screen::kWhite, false));
  const std::string lines[] = {
      "  REMINDER:       The QSOs  in " + logName + "  have  been  merged  into",
      "  " + base + ".  However, the current index for this PCF database is",
      "  no longer valid.  Don't forget to build a new index for it next",
      "  time you run PCFile !  This can be done  by running  PCFIX.EXE ",
      "  on this database...   You may also want to run a sort on it.",
      "",
      "",
      "                         (Press <Esc>)."};
  int row = 1;
  for (const std::string& line : lines) WriteLineAt(pc, row++, line);
  companion::WaitForEsc(pc);
}

}  // namespace

void MergeIntoPcfDatabase(platform::Machine& pc) {
  OpenJobWindow(pc);
  WriteLineAt(pc, 2, "(.DTA extension will be assumed)");
  const std::string name = AskName(pc, 3, "Name of the PCF file to merge data into : ");
  if (name == kQuitEntry) return;
  // Takes the text before the first dot, or the whole name when there is none: "ARRL.DTA" and
  // "ARRL" both give "ARRL", which is how .DTA comes to be assumed.
  const std::string base = screen::Limit(name.substr(0, name.find('.')), kBaseNameLength);
  const std::string headerName = base + ".HDR";
  const std::optional<std::string> headerText = platform::ReadFile(headerName);
  if (!headerText) return ShowOpenFailure(pc, kQuestionRow, headerName, kPressEscTail);
  const PcfHeader header = ReadPcfHeader(*headerText, headerName);
  if (!header.problem.empty()) return ShowProblem(pc, kQuestionRow, header.problem);

  std::optional<ConversionProfile> profile = StoredProfile(pc, base, header);
  // The mapping screen is shown only when no stored profile came back.
  if (!profile) profile = PickProfile(pc, base, header);
  if (!profile) return;

  OpenJobWindow(pc);
  const std::string dataName = base + ".DTA";
  // The database is checked for writing before the log name is asked for, so the operator is not
  // asked for a log that could not be merged.
  if (!platform::LengthForWriting(dataName).opened.Ok()) {
    return ShowOpenFailure(pc, kLogOpenFailureRow, dataName, kPressEscTail);
  }
  const std::string logName = AskName(pc, 2, "Name of the KV ver 2 log file to Merge  : ");
  if (logName == kQuitEntry) return;
  const std::optional<std::string> log = platform::ReadFile(logName);
  if (!log) return ShowOpenFailure(pc, kLogOpenFailureRow, logName, kPressEscTail);
  const std::optional<std::string> database = platform::ReadFile(dataName);
  if (!database) return ShowOpenFailure(pc, kLogOpenFailureRow, dataName, kPressEscTail);
  // Both files are read whole before anything is appended; PcfRecords converts the log using the
  // header's fields and the profile.
  AppendRecords(dataName, *database, PcfRecords(*log, header.fields, *profile));
  // The reminder appears only after AppendRecords has returned.
  ShowReminder(pc, logName, base);
}

}  // namespace kv::logconv
