#pragma once

#include "engine/real.h"
#include "platform/machine.h"
#include "shell/session.h"
#include "skeds/sked_editor.h"

namespace kv::shell {

// Start-up: the schedule file into the session's table, keyed with the UTC date.
void LoadSessionSchedules(platform::Machine& pc, Session& session);

// Start-up, once station 1's position and the directory index are known: the summaries,
// when the schedule file was read.
void SummariseSessionSchedules(platform::Machine& pc, Session& session);

// What the schedule editor takes from the session.
skeds::SkedEditorSetup SkedEditorSetupOf(const Session& session);

// The schedule list and editor (utilities item 3, the sked search's E): runs until Esc
// and saves the table; the screen is given back as it was.
void RunSkedEditor(platform::Machine& pc, Session& session);

// A realtime pass's upcoming-schedule check for the displayed instant (day number plus
// day fraction): only while the displayed time is the PC's and a schedule file was read.
void CheckUpcomingSked(Session& session, engine::Real instant);

}  // namespace kv::shell
