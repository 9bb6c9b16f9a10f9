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

constexpr int kConvertingRow = 5;
constexpr int kResultRow = 7;

// Reads the log named, or shows that it cannot be opened.
std::optional<std::string> OpenLog(platform::Machine& pc, const std::string& name) {
  std::optional<std::string> log = platform::ReadFile(name);
  if (!log) ShowOpenFailure(pc, kResultRow, name, "  (Press <Esc>)");
  return log;
}

void ConvertVersion1Log(platform::Machine& pc) {
  OpenJobWindow(pc);
  const std::string oldName = AskName(pc, 2, "Name of the KV ver 1 file to convert : ");
  if (oldName == kQuitEntry) return;
  const std::string newName = AskName(pc, 3, "Desired name for the new ver 2 file  : ");
  if (newName == kQuitEntry) return;
  WriteLineAt(pc, kConvertingRow, "Converting " + oldName + " to " + newName);
  const std::optional<std::string> log = OpenLog(pc, oldName);
  if (!log) return;
  InstallConverted(ConvertVersion1(*log), newName, oldName);
  WriteLineAt(pc, kResultRow, "DONE!");
  pc.Delay(1000);
}

void ConvertToRawPcf(platform::Machine& pc) {
  OpenJobWindow(pc);
  const std::string logName = AskName(pc, 2, "Name of KV ver 2 file to convert : ");
  if (logName == kQuitEntry) return;
  const std::string newName = AskName(pc, 3, "Name of new PCF file to create   : ");
  if (newName == kQuitEntry) return;
  WriteLineAt(pc, kConvertingRow,
              "Converting " + logName + " to " + newName + " (raw PCF+2.0 format)");
  const std::optional<std::string> log = OpenLog(pc, logName);
  if (!log) return;
  InstallConverted(RawPcfData(*log), newName, logName);
  WriteLineAt(pc, kResultRow, "DONE!");
  WriteLineAt(pc, kResultRow + 1,
              "REMEMBER to run PCFIX and a sort on the data to build an index!");
  pc.Delay(3000);
}

void PcfMenu(platform::Machine& pc) {
  for (;;) {
    DrawLogConversionScreen(pc);
    DrawMenu(pc, "SELECT OPTION... <Esc> to return",
             {"1)  Simple conversion to stand-alone PCF+2.0 file",
              "2)  Insert data into existing PCF+2.0 database"});
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    if (key.ch == platform::key::kEsc) return;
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
    if (key.ch == '1') ConvertVersion1Log(pc);
    if (key.ch == '2') PcfMenu(pc);
  }
}

}  // namespace kv::logconv
