/*
 * Runs the conversion menus. RunKvcvtlog loops on the main menu: choice 1 converts a version 1 log
 * and choice 2 opens the PCF submenu, whose choices write a raw PCF file or run the database
 * merge. Both file conversions go through Convert, driven by a Conversion record of their prompts
 * and conversion function: it opens the job window, asks the two names, reads the log and hands
 * the converted text to InstallConverted. Each menu pass redraws the whole screen before drawing
 * the menu.
 */
#include "tools/logconv/kvcvtlog.h"

#include <optional>

#include "platform/files.h"
#include "platform/key_codes.h"
#include "tools/common/key_press.h"
#include "tools/logconv/converted_file.h"
#include "tools/logconv/entry.h"
#include "tools/logconv/log_conversions.h"
#include "tools/logconv/log_screen.h"
#include "tools/logconv/pcf_merge_job.h"

namespace kv::logconv {

namespace {

// Rows of the job window; rows 2 and 3 hold the two name questions.
constexpr int kConvertingRow = 5;
constexpr int kResultRow = 7;

// A conversion of one file into a new one: its two questions, what "Converting A to B"
// adds, and the conversion itself.
struct Conversion {
  std::string_view fromQuestion;
  std::string_view toQuestion;
  std::string_view convertingTail;
  // Maps the whole log text to the whole contents of the new file.
  std::string (*convert)(std::string_view log);
};

// Asks for the two names, reads the log and writes the converted file in its place.
// False when the operator cancels or the log cannot be opened.
bool Convert(platform::Machine& pc, const Conversion& conversion) {
  OpenJobWindow(pc);
  const std::string from = AskName(pc, 2, conversion.fromQuestion);
  // Esc at either question returns before any file is read or written.
  if (from == kQuitEntry) return false;
  const std::string to = AskName(pc, 3, conversion.toQuestion);
  if (to == kQuitEntry) return false;
  // For example "Converting LOG.TXT to NEW.PCF (raw PCF+2.0 format)".
  WriteLineAt(pc, kConvertingRow,
              "Converting " + from + " to " + to + std::string(conversion.convertingTail));
  const std::optional<std::string> log = platform::ReadFile(from);
  if (!log) {
    ShowOpenFailure(pc, kResultRow, from, "  (Press <Esc>)");
    return false;
  }
  // InstallConverted ends the program through ProgramExit when it fails, so "DONE!" is written
  // only after success.
  InstallConverted(conversion.convert(*log), to, from);
  WriteLineAt(pc, kResultRow, "DONE!");
  return true;
}

void ConvertVersion1Log(platform::Machine& pc) {
  if (Convert(pc, {"Name of the KV ver 1 file to convert : ",
                   "Desired name for the new ver 2 file  : ", "", ConvertVersion1})) {
    // The pause keeps "DONE!" visible before the menu redraws over it.
    pc.Delay(1000);
  }
}

void ConvertToRawPcf(platform::Machine& pc) {
  if (Convert(pc, {"Name of KV ver 2 file to convert : ", "Name of new PCF file to create   : ",
                   " (raw PCF+2.0 format)", RawPcfData})) {
    WriteLineAt(pc, kResultRow + 1,
                "REMEMBER to run PCFIX and a sort on the data to build an index!");
    pc.Delay(3000);
  }
}

void PcfMenu(platform::Machine& pc) {
  for (;;) {
    DrawLogConversionScreen(pc);
    DrawMenu(pc, "SELECT OPTION... <Esc> to return",
             {"1)  Simple conversion to stand-alone PCF+2.0 file",
              "2)  Insert data into existing PCF+2.0 database"});
    // Any key other than Esc, 1 or 2 just redraws the submenu and waits again.
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    if (key.ch == platform::key::kEsc) return;
    // After either job this returns to the main menu, not to this submenu.
    if (key.ch == '1') return ConvertToRawPcf(pc);
    if (key.ch == '2') return MergeIntoPcfDatabase(pc);
  }
}

}  // namespace

int RunKvcvtlog(platform::Machine& pc, const std::vector<std::string>& /*args*/) {
  for (;;) {
    DrawLogConversionScreen(pc);
    DrawMenu(pc, "SELECT OPTION... <Esc> to Quit",
             {"1)   Convert KV ver 1 log file to ver 2 format",
              "2)   Convert KV ver 2 log file to PCF+2.0 format"});
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    if (key.ch == platform::key::kEsc) return 0;
    // After a job the loop redraws the main menu; any other key is ignored.
    if (key.ch == '1') ConvertVersion1Log(pc);
    if (key.ch == '2') PcfMenu(pc);
  }
}

}  // namespace kv::logconv
