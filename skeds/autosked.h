#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/text_screen.h"
#include "skeds/schedule_table.h"
#include "skeds/sked_record.h"

namespace kv::skeds {

// The frequency of a booking, asked in a small framed window over screen columns 28-51
// around `screenRow`, offering the configured default: the answer cut to 4 characters, the
// default for an empty answer, nothing when the operator pressed Esc. The screen is given
// back as it was. Shift+F1 calls `help`.
std::optional<std::string> AskSkedFrequency(platform::Machine& pc, int screenRow,
                                            std::string_view defaultFrequency,
                                            const platform::CursorShape& cursor,
                                            const std::function<void()>& help);

// Books a schedule through the table's entry line: it becomes a schedule, the table is
// keyed for the PC's year and month and its summaries go stale, and its line is appended to
// the own call's schedule file. False, and nothing changed, when the table is full.
bool BookSked(ScheduleTable& table, const SkedRecord& sked, int pcYear, int pcMonth,
              std::string_view ownCall);

}  // namespace kv::skeds
