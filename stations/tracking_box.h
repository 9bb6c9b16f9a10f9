#pragma once

#include "platform/machine.h"

namespace kv::stations {

// The two boxes beside station 1's on the main screen, each 21 columns over rows 3 to 9:
// station 2's from column 33 and the star box from column 59.
inline constexpr int kStation2BoxLeft = 33;
inline constexpr int kStarBoxLeft = 59;

// An empty box: double-line frame, centred title, single-line separator on row 5.
void DrawStation2Box(platform::Machine& pc);
void DrawStarBox(platform::Machine& pc);
// Blanks the box's columns on rows 3 to 9.
void ClearStation2Box(platform::Machine& pc);
void ClearStarBox(platform::Machine& pc);

// The main loop's screen probes: the box's top-left corner character stands on row 3.
bool Station2BoxOnScreen(platform::Machine& pc);
bool StarBoxOnScreen(platform::Machine& pc);

// Blanks `width` cells on each of a box's prompt rows (4, 6, 7 and 8) from `column`.
void ClearPromptRows(platform::Machine& pc, int column, int width);

}  // namespace kv::stations
