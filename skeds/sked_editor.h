#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/help_hooks.h"
#include "screen/help_topics.h"
#include "skeds/printer_switch.h"
#include "skeds/schedule_table.h"
#include "skeds/sked_alerts.h"
#include "skeds/sked_summaries.h"

namespace kv::skeds {

inline constexpr std::string_view kSkedEditorHelpTopic = screen::topic::kSkedEditor;
inline constexpr int kSkedEditorKeyPage = 4;

// What the editor needs from the program around it.
struct SkedEditorSetup {
  std::string ownCall;           // names the schedule file and heads the printout
  SkedAlerts alerts;             // E, S O F, D S, N R
  SkedSummaryInputs summaries;   // for the Moon data view (F9)
  platform::CursorShape cursor;  // the program's cursor, shown while the editor runs
  screen::HelpHooks help;        // Shift+F1 "Sked Editor", Alt+H page 4
};

// What the editor keeps between openings: the view, notes or Moon data (summaries).
struct SkedEditorMemory {
  bool summaryView = false;
};

// The schedule list and editor, until Esc: then the table is keyed with the PC's date,
// sorted and saved. A save that fails is reported and the editor carries on with the
// table as it was. The screen, window and cursor are given back as they were.
void SkedEditor(platform::Machine& pc, ScheduleTable& table, SkedEditorMemory& memory,
                PrinterSwitch& printer, const SkedEditorSetup& setup);

}  // namespace kv::skeds
