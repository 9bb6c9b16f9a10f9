#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/machine.h"
#include "shell/session.h"
#include "shell/tracking_pass.h"
#include "skeds/sequence_alert.h"

namespace kv::shell {

// The picture Alt+P writes in graphics mode.
inline constexpr const char* kPictureFile = "KVMAP.PNG";

// F7 from text: the text screen into the first save buffer, the world map and everything
// on it; the panels and curves follow at once (a redraw and a five-minute refresh due).
void EnterGraphics(platform::Machine& pc, Session& session);
// F7 or Alt+X from graphics: the text screen back as it was.
void LeaveGraphics(platform::Machine& pc, Session& session);

// The graphics part of a pass: the seconds digit each second, the panels every ten
// seconds or on request, the curves every five minutes of displayed time.
void GraphicsPass(platform::Machine& pc, Session& session, const PassFigures& figures);

// Keys that act differently in graphics mode (F6, Alt+T, Alt+P); false for the others.
bool DispatchGraphicsKey(platform::Machine& pc, Session& session, std::uint8_t scanCode);

// Runs a text screen (a dialog without a graphics variant, help, utilities...) from the
// console: in graphics mode with the graphics screen saved around it. One line at each
// place that opens one.
void WithTextScreen(platform::Machine& pc, Session& session, const std::function<void()>& screen);

// The message-line hook for dialogs with a graphics variant: set in graphics mode, empty
// in text mode.
std::function<void(const std::array<std::string, 4>&)> MessageLinesHook(platform::Machine& pc,
                                                                        Session& session);

// The sequence-change alert of the graphics screen.
skeds::GraphicsSequenceAlert GraphicsSequenceAlert(platform::Machine& pc);

// After a dialog changed the stations: the markers follow them.
void MoveGraphicsMarkers(platform::Machine& pc, Session& session);

}  // namespace kv::shell
