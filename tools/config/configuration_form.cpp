/*
 * Runs the full-screen configuration form over the entries of ConfigurationFields, whose order
 * indexes FormState.texts and FormState.current. RunConfigurationForm loops: it redraws the page
 * only when the current entry's page changes, then repaints the entries, help line and cursor,
 * reads one key and dispatches it to movement, paging, saving, choice stepping, editing or typing.
 * Leaving an entry goes through MayLeave, so a changed text is checked first, and F10 goes through
 * CheckAll before the caller's save function is called. A message set by any step replaces the
 * help line for one key only.
 */
#include "tools/config/configuration_form.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "tools/common/key_press.h"
#include "tools/config/form_fields.h"

namespace kv::config {

namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

// Fill character for the screen behind the framed area.
constexpr std::uint8_t kShade = 177;
constexpr int kHelpRow = 24;
constexpr int kLabelColumn = 3;
// Indexed by FormField::page, so there must be one title for each of the kFormPages pages.
constexpr std::string_view kPageTitles[kFormPages] = {
    " KV_CFG.DAT: station, alerts and sked search (page 1 of 2) ",
    " KV_CFG.DAT: program keys (page 2 of 2) "};
constexpr std::string_view kKeyLine =
    " \x18\x19 Tab Enter: move   PgUp PgDn: page   Space: choose   F10: save   Esc: leave";

const std::vector<FormField>& Fields() {
  return ConfigurationFields();
}

std::uint8_t LabelAttr(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlue, screen::kWhite, false);
}
std::uint8_t EntryAttr(platform::Machine& pc, bool current) {
  return current ? screen::ColorAttr(pc.console, screen::kBlack, screen::kYellow, false)
                 : screen::ColorAttr(pc.console, screen::kCyan, screen::kBlack, true);
}

// Paints in layers, each clipped by a console window: the whole screen is shaded, the title and
// key bars fill the first and last rows, then rows 2 up to the one above the help row are cleared
// and framed, leaving the help row outside the frame.
void DrawPage(platform::Machine& pc, int page) {
  platform::Console& con = pc.console;
  con.Window(1, 1, kScreenColumns, kScreenRows);
  screen::FillWindow(pc, kShade, screen::ColorAttr(con, screen::kBlue, screen::kLightGray, false));
  const std::uint8_t bar = screen::ColorAttr(con, screen::kLightGray, screen::kBlack, true);
  screen::WriteCharsAt(pc, 1, 1, kScreenColumns, ' ', bar);
  screen::CenterText(pc, "KV V 3.0 CONFIGURATION UTILITY", 1);
  screen::WriteCharsAt(pc, 1, kScreenRows, kScreenColumns, ' ', bar);
  screen::WriteAt(pc, 1, kScreenRows, kKeyLine, bar);
  con.Window(1, 2, kScreenColumns, kHelpRow - 1);
  screen::FillWindow(pc, ' ', LabelAttr(pc));
  screen::DrawFrame(pc, kPageTitles[page], screen::kDoubleFrame, LabelAttr(pc), LabelAttr(pc));
  // Labels are placed in whole-screen coordinates, so the full window is restored before they are
  // written.
  con.Window(1, 1, kScreenColumns, kScreenRows);
  for (const FormField& field : Fields()) {
    if (field.page != page || field.label.empty()) continue;
    // " 6  Position ........": the file's line, the label, dots up to the entry.
    std::string label = screen::IntToText(field.line);
    if (label.size() < 2) label.insert(0, " ");
    label += "  " + std::string(field.label) + " ";
    const auto width = static_cast<std::size_t>(field.column - kLabelColumn - 1);
    if (label.size() < width) label.append(width - label.size(), '.');
    screen::WriteAt(pc, kLabelColumn, field.row, label, LabelAttr(pc));
  }
}

// Each entry of the page is cut or padded to its width, so a shortened text overwrites its old
// characters; the current one gets the highlight colour.
void DrawEntries(platform::Machine& pc, const FormState& state, int page) {
  for (std::size_t i = 0; i < Fields().size(); ++i) {
    const FormField& field = Fields()[i];
    if (field.page != page) continue;
    const std::string text =
        screen::PadRight(screen::Limit(state.texts[i], field.width), field.width);
    screen::WriteAt(pc, field.column, field.row, text, EntryAttr(pc, i == state.current));
  }
}

// A pending message takes the help row in the error colour; otherwise the current entry's help is
// shown. The row is blanked first so a shorter text leaves nothing behind.
void DrawHelpLine(platform::Machine& pc, const FormState& state) {
  const bool error = !state.message.empty();
  const std::uint8_t attr =
      error ? screen::ColorAttr(pc.console, screen::kRed, screen::kWhite, false)
            : screen::ColorAttr(pc.console, screen::kCyan, screen::kBlack, true);
  const std::string text(error ? state.message : Fields()[state.current].help);
  screen::WriteCharsAt(pc, 1, kHelpRow, kScreenColumns, ' ', attr);
  screen::WriteAt(pc, 2, kHelpRow, screen::Limit(text, kScreenColumns - 2), attr);
}

void PlaceCursor(platform::Machine& pc, const FormState& state) {
  const FormField& field = Fields()[state.current];
  // A choice entry is changed with Space and the arrows, not typed, so it shows no cursor.
  if (!field.choices.empty()) {
    screen::HideCursor(pc);
    return;
  }
  screen::ShowCursor(pc, platform::CursorShape{});
  // The cursor stays inside the entry: with width 6 and a full six-character text, cursor 6 is
  // drawn on the sixth cell.
  const std::size_t at = std::min(state.cursor, field.width - 1);
  pc.screen.cursorColumn = field.column + static_cast<int>(at);
  pc.screen.cursorRow = field.row;
}

void Refuse(platform::Machine& pc) {
  pc.Tone(400, 50);
}

// Entering an entry puts the cursor after its last character.
void Enter(FormState& state, std::size_t entry) {
  state.current = entry;
  state.cursor = state.texts[entry].size();
}

// An entry that was changed is checked before the cursor leaves it.
bool MayLeave(platform::Machine& pc, FormState& state, const std::string& textOnEntry) {
  const FormField& field = Fields()[state.current];
  const std::string& text = state.texts[state.current];
  // An unchanged text is left without a check, so a blank or wrong text that came with the form
  // can be passed over; CheckAll still catches it at F10.
  if (text == textOnEntry) return true;
  if (const Problem problem = field.check(text)) {
    state.message = *problem;
    Refuse(pc);
    return false;
  }
  return true;
}

// Falls back to the first entry when no entry stands on that page.
std::size_t FirstOfPage(int page) {
  for (std::size_t i = 0; i < Fields().size(); ++i) {
    if (Fields()[i].page == page) return i;
  }
  return 0;
}

// Moves step places through the choices with wrap-around; a text that is none of them becomes the
// first choice whatever the step. Callers use it only on entries with choices, which keeps count
// above zero. With On and Off: from Off, step 1 gives at 2 and 2 % 2 = 0, On; from On, step -1
// gives at -1 and (-1 % 2 + 2) % 2 = 1, Off.
void StepChoice(FormState& state, int step) {
  const FormField& field = Fields()[state.current];
  std::string& text = state.texts[state.current];
  const auto found = std::find(field.choices.begin(), field.choices.end(), text);
  const auto count = static_cast<long>(field.choices.size());
  const long at = found == field.choices.end() ? 0 : found - field.choices.begin() + step;
  text = std::string(field.choices[static_cast<std::size_t>((at % count + count) % count)]);
}

void Type(platform::Machine& pc, FormState& state, char c) {
  const FormField& field = Fields()[state.current];
  std::string& text = state.texts[state.current];
  // On a choice entry only Space does anything, taking the next choice; any other character is
  // refused with the tone.
  if (!field.choices.empty()) {
    if (c == ' ') return StepChoice(state, 1);
    return Refuse(pc);
  }
  // Control characters, bytes from 127 up and a character past the entry's width are refused with
  // the tone rather than dropped silently.
  if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 127 ||
      text.size() >= field.width) {
    return Refuse(pc);
  }
  if (field.upperCase) c = screen::UpperCase(std::string(1, c))[0];
  // The cursor is clamped so an insert never lands past the end of the text.
  text.insert(std::min(state.cursor, text.size()), 1, c);
  ++state.cursor;
}

// Cursor keys and deletions for text entries; choice entries ignore them here, and scan codes
// other than those listed do nothing.
void Edit(FormState& state, std::uint8_t scan, bool backspace) {
  if (!Fields()[state.current].choices.empty()) return;
  std::string& text = state.texts[state.current];
  std::size_t& cursor = state.cursor;
  // The cursor is clamped to the text before any step uses it as an index.
  cursor = std::min(cursor, text.size());
  if (backspace) {
    if (cursor == 0) return;
    text.erase(--cursor, 1);
  } else if (scan == platform::scan::kDel) {
    if (cursor < text.size()) text.erase(cursor, 1);
  } else if (scan == platform::scan::kLeft) {
    if (cursor > 0) --cursor;
  } else if (scan == platform::scan::kRight) {
    if (cursor < text.size()) ++cursor;
  } else if (scan == platform::scan::kHome) {
    cursor = 0;
  } else if (scan == platform::scan::kEnd) {
    cursor = text.size();
  }
}

// Every entry checked; the first one wrong becomes current with its reason.
bool CheckAll(platform::Machine& pc, FormState& state) {
  // Entries are checked in ConfigurationFields order, so the wrong entry nearest the top of the
  // file is reported, with its line of the file in the message.
  for (std::size_t i = 0; i < Fields().size(); ++i) {
    if (const Problem problem = Fields()[i].check(state.texts[i])) {
      Enter(state, i);
      state.message = "Line " + screen::IntToText(Fields()[i].line) + ": " + *problem;
      Refuse(pc);
      return false;
    }
  }
  return true;
}

// Enter or Y in either case leaves; any other key keeps the form. The question is drawn here
// because the main loop redraws only after the answer.
bool ConfirmLeaving(platform::Machine& pc, FormState& state) {
  state.message = "Leave without saving the changes? (Y/n)";
  DrawHelpLine(pc, state);
  const companion::KeyPress key = companion::ReadKeyPress(pc);
  // Cleared so the help line comes back on the next redraw.
  state.message.clear();
  return key.ch == 'Y' || key.ch == 'y' || key.ch == platform::key::kEnter;
}

}  // namespace

FormEnd RunConfigurationForm(platform::Machine& pc, FormState& state, const SaveTexts& save) {
  // Kept for Esc: leaving asks for confirmation only when some text differs from the form's start.
  const std::vector<std::string> started = state.texts;
  // No page is -1, so the first pass always draws a page.
  int page = -1;
  // The current entry's text from when it became current; MayLeave compares against it.
  std::string textOnEntry = state.texts[state.current];
  std::size_t entry = state.current;
  for (;;) {
    // Refreshed only after the current entry changed, so edits within one entry keep comparing
    // with its text on arrival.
    if (entry != state.current) textOnEntry = state.texts[state.current];
    entry = state.current;
    if (Fields()[state.current].page != page) {
      page = Fields()[state.current].page;
      DrawPage(pc, page);
    }
    DrawEntries(pc, state, page);
    DrawHelpLine(pc, state);
    PlaceCursor(pc, state);
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    // The message is shown in this pass and cleared once a key arrives, so it lasts exactly one
    // key.
    state.message.clear();
    const std::size_t count = Fields().size();
    const auto move = [&](std::size_t to) {
      if (MayLeave(pc, state, textOnEntry)) Enter(state, to);
    };
    if (key.ch == platform::key::kEsc) {
      if (state.texts == started || ConfirmLeaving(pc, state)) return FormEnd::kLeft;
    } else if (key.ch == platform::key::kEnter || key.ch == platform::key::kTab ||
               (key.Extended() && key.scan == platform::scan::kDown)) {
      // Enter, Tab and Down all move to the next entry, wrapping from the last program key to the
      // first entry.
      move((state.current + 1) % count);
    } else if (key.Extended() &&
               (key.scan == platform::scan::kUp || key.scan == platform::scan::kShiftTab)) {
      // Adding count before subtracting keeps the unsigned index from wrapping: from entry 0 it
      // goes to count - 1, the last entry.
      move((state.current + count - 1) % count);
    } else if (key.Extended() &&
               (key.scan == platform::scan::kPgDn || key.scan == platform::scan::kPgUp)) {
      // With two pages PgUp and PgDn both turn to the other page, landing on its first entry.
      move(FirstOfPage((page + 1) % kFormPages));
    } else if (key.Extended() && key.scan == platform::scan::kF10) {
      // Even the current entry, never left, is checked here; a failed save keeps the form open
      // with its reason on the help line.
      if (CheckAll(pc, state)) {
        if (const std::optional<std::string> failed = save(state.texts)) {
          state.message = *failed;
          Refuse(pc);
        } else {
          return FormEnd::kSaved;
        }
      }
    } else if (!Fields()[state.current].choices.empty() && key.Extended() &&
               (key.scan == platform::scan::kLeft || key.scan == platform::scan::kRight)) {
      // Left and Right step a choice; on text entries they fall through to Edit as cursor moves.
      StepChoice(state, key.scan == platform::scan::kRight ? 1 : -1);
    } else if (key.Extended()) {
      Edit(state, key.scan, false);
    } else if (key.ch == platform::key::kBackspace) {
      Edit(state, 0, true);
    } else {
      // Remaining keys are typed; Type refuses what it cannot take.
      Type(pc, state, static_cast<char>(key.ch));
    }
  }
}

}  // namespace kv::config
