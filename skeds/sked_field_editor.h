#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "skeds/sked_alerts.h"
#include "skeds/sked_record.h"

namespace kv::skeds {

// The characters a schedule field takes: A-Z, 0-9, blank and ; / ? & ( ) + - = , . ! * @ # $ % :
// (a typed comma is stored as ";").
bool IsSkedCharacter(std::uint8_t ch);
// Lower-case letters made upper case; every other key as it is.
std::uint8_t UpperKey(std::uint8_t ch);

// How the operator left a field.
enum class FieldExit {
  kEsc,       // leave the editor
  kEnter,     // add (on the entry line) or re-sort
  kNext,      // Tab or Right
  kPrevious,  // Shift+Tab or Left
  kUp,
  kDown,
  kOther,  // another extended key: read and ignored
};

// Where a field is edited and how.
struct FieldEditSpot {
  int column = 1;          // screen column of the field
  int row = 1;             // screen row
  std::uint8_t attr = 0;   // of typed characters
  std::uint8_t blank = 0;  // of a cell blanked by Backspace
};

// Edits one field of a schedule, starting with the key that opened it: typed characters
// are appended up to the typing width (beyond it the key is refused with the Morse E),
// Backspace takes the last one back, a comma becomes ";". Ends with Esc, Enter, Tab or an
// extended key; the text is stored cut to the field's width.
FieldExit EditSkedField(platform::Machine& pc, SkedRecord& sked, SkedField field,
                        std::uint8_t firstKey, const FieldEditSpot& spot, const SkedAlerts& alerts);

}  // namespace kv::skeds
