/*
 * Shows station 2's directory record in one of two ways. If the settings provide a message
 * callback, the record goes out as four message lines; otherwise it appears in a framed box at the
 * top right over a saved copy of the screen. On both paths the record appears only when station 2
 * is active and came from the directory; otherwise a note says to select it with F2 first. Both
 * then wait for Esc, with Shift+F1 opening help, and undo what they drew: the message lines are
 * blanked, or the screen and window are restored.
 */
#include "stations/station2_info.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/help_topics.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"

namespace kv::stations {

namespace {

// The box spans columns 48 to 80 and rows 1 to 12. Once it becomes the window, the rows and
// columns written below count from its top-left corner.
constexpr platform::WindowRect kInfoBox{48, 1, 80, 12};
constexpr int kValueColumn = 18;
constexpr int kRevisionRow = 8;
constexpr std::string_view kHelpTopic = screen::topic::kStation2Info;

void OpenBox(platform::Machine& pc, std::string_view title) {
  pc.console.Window(kInfoBox.left, kInfoBox.top, kInfoBox.right, kInfoBox.bottom);
  const std::uint8_t attr = screen::ColorAttr(pc.console, screen::kBlue, screen::kWhite, true);
  pc.console.ClrScr();
  screen::DrawFrame(pc, title, screen::kDoubleFrame, attr, attr);
}

void ShowNotAvailable(platform::Machine& pc) {
  OpenBox(pc, "");
  screen::CenterText(pc, "N/A.  Must select", 3);
  screen::CenterText(pc, "Stn2 (F2) first", 4);
  screen::CenterText(pc, "Press <Esc>", 6);
}

void ShowRecord(platform::Machine& pc, const StationRecord& record) {
  OpenBox(pc, "Info on " + screen::RemoveSpaces(record.call));
  const std::uint8_t attr = pc.console.TextAttr();
  const std::array<std::string_view, 8> labels = {"First Name.....:",
                                                  "Grid Square....:",
                                                  "        Lat....:",
                                                  "        Lon....:",
                                                  "Telephone #....:",
                                                  "Equipment......:",
                                                  "",
                                                  "Revision Date ->"};
  // Six values fill rows 1 to 6 beside the first six labels. Label 7 is blank, and label 8 sits on
  // row 8 (kRevisionRow), where the revision date goes in brackets.
  const std::array<const std::string*, 6> values = {&record.name,      &record.grid,
                                                    &record.latitude,  &record.longitude,
                                                    &record.telephone, &record.equipment};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    screen::WriteAt(pc, 1, static_cast<int>(i) + 1, labels[i], attr);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    screen::WriteAt(pc, kValueColumn, static_cast<int>(i) + 1, *values[i], attr);
  }
  screen::WriteAt(pc, kValueColumn, kRevisionRow,
                  "[" + screen::IntToText(record.lastRevision) + "]", attr);
  screen::CenterText(pc, "<Esc> to exit", 10);
}

void WaitForEscWithHelp(platform::Machine& pc, const DialogSettings& settings) {
  for (;;) {
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEsc) return;
    // A zero key is the lead byte of an extended key, and the second ReadKey fetches its scan
    // code. Only Shift+F1 acts on it; every other key, plain or extended, is ignored.
    if (key == 0 && pc.ReadKey() == platform::scan::kShiftF1) OpenHelp(pc, settings, kHelpTopic);
  }
}

}  // namespace

std::array<std::string, 4> GraphicsStation2InfoLines(const Station2Selection& station2) {
  // This is the same test ShowStation2Info uses for the box, so both variants agree on when a
  // record is available.
  if (!station2.active || !station2.fromDirectory) {
    return {"     No stn2 information available.", "    You must select stn2 first (F2).", "",
            "             Press <Esc>..."};
  }
  const StationRecord& r = station2.record;
  return {screen::RemoveSpaces(r.call) + " is " + r.name + " in " + r.grid,
          r.equipment + "  Tel. # " + r.telephone,
          "This record was last updated on " + screen::IntToText(r.lastRevision),
          "Press <Esc> to exit & resume tracking"};
}

void ShowStation2Info(platform::Machine& pc, const Station2Selection& station2,
                      const DialogSettings& settings) {
  if (settings.messageLines) {
    settings.messageLines(GraphicsStation2InfoLines(station2));
    WaitForEscWithHelp(pc, settings);
    // Four empty lines blank the message area after Esc.
    settings.messageLines({"", "", "", ""});
    return;
  }
  // The window state and the screen contents are both saved before OpenBox changes the window and
  // draws over the screen, and they are restored in the reverse order.
  const screen::WindowState state = screen::SaveWindowState(pc);
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  if (station2.active && station2.fromDirectory) {
    ShowRecord(pc, station2.record);
  } else {
    ShowNotAvailable(pc);
  }
  WaitForEscWithHelp(pc, settings);
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
