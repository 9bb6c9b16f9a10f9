/*
 * Edits one field key by key. Each character is written straight into its screen cell while the
 * text builds in a local string. The record gets the text only when an exit key comes, cut to the
 * stored width, and the exit is returned for the Editor to act on. The caller upper-cases the
 * first key; later keys are upper-cased here.
 */
#include "skeds/sked_field_editor.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/key_codes.h"
#include "screen/text_helpers.h"

namespace kv::skeds {

namespace {

namespace key = platform::key;
namespace scan = platform::scan;

// Blank and comma count as field characters; a comma is turned into ";" before the test.
constexpr std::string_view kMarks = ";/?&()+-= ,.!*@#$%:";

FieldExit ExtendedExit(std::uint8_t code) {
  switch (code) {
    case scan::kRight:
      return FieldExit::kNext;
    case scan::kShiftTab:
    case scan::kLeft:
      return FieldExit::kPrevious;
    case scan::kUp:
      return FieldExit::kUp;
    case scan::kDown:
      return FieldExit::kDown;
    default:
      return FieldExit::kOther;
  }
}

// The keys that end a field; nothing for a key the field ignores.
std::optional<FieldExit> KeyExit(platform::Machine& pc, std::uint8_t ch) {
  switch (ch) {
    case key::kEsc:
      return FieldExit::kEsc;
    case key::kEnter:
      return FieldExit::kEnter;
    case key::kTab:
      return FieldExit::kNext;
    case 0:
      // A zero key means the scan code follows, so it is read here.
      return ExtendedExit(pc.ReadKey());
    default:
      return std::nullopt;
  }
}

void PutCursor(platform::Machine& pc, const FieldEditSpot& spot, const std::string& text) {
  pc.screen.cursorColumn = spot.column + static_cast<int>(text.size());
  pc.screen.cursorRow = spot.row;
}

void PutCell(platform::Machine& pc, const FieldEditSpot& spot, std::size_t offset, std::uint8_t ch,
             std::uint8_t attr) {
  const int column = spot.column + static_cast<int>(offset);
  // Cells past the last screen column are dropped.
  if (column > platform::kScreenColumns) return;
  pc.screen.Char(column, spot.row) = ch;
  pc.screen.Attr(column, spot.row) = attr;
}

}  // namespace

bool IsSkedCharacter(std::uint8_t ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         kMarks.find(static_cast<char>(ch)) != std::string_view::npos;
}

std::uint8_t UpperKey(std::uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - 'a' + 'A') : ch;
}

FieldExit EditSkedField(platform::Machine& pc, SkedRecord& sked, SkedField field,
                        std::uint8_t firstKey, const FieldEditSpot& spot,
                        const SkedAlerts& alerts) {
  std::string text = sked.Field(field);
  const std::size_t width = TypingWidth(field);
  for (std::uint8_t ch = firstKey;; ch = UpperKey(pc.ReadKey())) {
    // Converted before any test, so a comma is stored as ";".
    if (ch == ',') ch = ';';
    if (ch == key::kBackspace) {
      // Backspace on an empty field does nothing.
      if (!text.empty()) {
        text.pop_back();
        // The freed cell is the new size: "AB" becomes "A", and cell offset 1 is blanked.
        PutCell(pc, spot, text.size(), ' ', spot.blank);
      }
    } else if (IsSkedCharacter(ch)) {
      if (text.size() < width) {
        PutCell(pc, spot, text.size(), ch, spot.attr);
        text += static_cast<char>(ch);
      } else {
        // A full field refuses the key with E.
        alerts.Send(pc, "E");
      }
    } else if (const std::optional<FieldExit> exit = KeyExit(pc, ch)) {
      // The typed text never exceeds the typing width, which is never wider than the stored width.
      sked.Field(field) = screen::Limit(text, StoredWidth(field));
      return *exit;
    }
    // The cursor follows the text after every key.
    PutCursor(pc, spot, text);
  }
}

}  // namespace kv::skeds
