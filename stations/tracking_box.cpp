/*
 * Draws, blanks and detects two fixed 21-column boxes on screen rows 3 to 9. DrawBox first blanks
 * the box through ClearBox. It then narrows the console window to the box so DrawFrame draws the
 * double frame and title inside it, and writes the separator row in whole-screen coordinates.
 * FullScreenWindow saves the caller's console window, clears it for its own lifetime and puts it
 * back when it goes out of scope, so every write here uses screen columns and rows. The probes
 * read only the top-left corner cell, and ClearPromptRows blanks the four rows a box's prompts
 * use.
 */
#include "stations/tracking_box.h"

#include <string>
#include <string_view>

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/screen_read.h"

namespace kv::stations {

namespace {

constexpr int kBoxWidth = 21;
constexpr int kTopRow = 3;
constexpr int kBottomRow = 9;
constexpr int kSeparatorRow = 5;
// The probes report a box only when exactly this character stands at (left, kTopRow), so it must
// stay equal to what DrawFrame writes there with kDoubleFrame.
constexpr std::uint8_t kTopLeftCorner = 201;
constexpr std::uint8_t kSeparatorLeft = 199;
constexpr std::uint8_t kSeparatorLine = 196;
constexpr std::uint8_t kSeparatorRight = 182;
constexpr int kPromptRows[] = {4, 6, 7, 8};

// The boxes are placed on the whole screen, whatever window the caller has open.
class FullScreenWindow {
 public:
  // The caller's window is read before it is cleared so that the destructor can put it back, even
  // on an early return. Copying is deleted so that the restore happens only once.
  explicit FullScreenWindow(platform::Machine& pc) : pc_(pc), saved_(pc.console.Window()) {
    pc.console.SetWindowRect({});
  }
  ~FullScreenWindow() { pc_.console.SetWindowRect(saved_); }
  FullScreenWindow(const FullScreenWindow&) = delete;
  FullScreenWindow& operator=(const FullScreenWindow&) = delete;

 private:
  platform::Machine& pc_;
  platform::WindowRect saved_;
};

std::uint8_t PlainAttr(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
}

void ClearBox(platform::Machine& pc, int left) {
  const FullScreenWindow fullScreen(pc);
  const std::uint8_t attr = PlainAttr(pc);
  for (int row = kTopRow; row <= kBottomRow; ++row) {
    screen::WriteCharsAt(pc, left, row, kBoxWidth, ' ', attr);
  }
}

// Framed like the station 1 box: light cyan frame, light green title.
void DrawBox(platform::Machine& pc, int left, std::string_view title) {
  // ClearBox opens and closes its own FullScreenWindow first, so the blanking is done before this
  // function opens its own.
  ClearBox(pc, left);
  const FullScreenWindow fullScreen(pc);
  const std::uint8_t titleAttr =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGreen, false);
  const std::uint8_t frameAttr =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false);
  // The window covers columns left to left + 20 and rows 3 to 9, for example 33 to 53 for station
  // 2, so DrawFrame's frame fits the box.
  pc.console.SetWindowRect({left, kTopRow, left + kBoxWidth - 1, kBottomRow});
  screen::DrawFrame(pc, title, screen::kDoubleFrame, titleAttr, frameAttr);
  // The window is cleared again before the separator, so WriteAt below takes screen coordinates.
  // The caller's window comes back only when fullScreen is destroyed.
  pc.console.SetWindowRect({});
  // 21 characters: a left tee, 19 line characters and a right tee. On row 5 they overwrite the
  // frame's two side characters.
  const std::string separator = static_cast<char>(kSeparatorLeft) +
                                std::string(kBoxWidth - 2, static_cast<char>(kSeparatorLine)) +
                                static_cast<char>(kSeparatorRight);
  screen::WriteAt(pc, left, kSeparatorRow, separator, frameAttr);
}

}  // namespace

void DrawStation2Box(platform::Machine& pc) {
  DrawBox(pc, kStation2BoxLeft, " Stn 2 ");
}

void DrawStarBox(platform::Machine& pc) {
  DrawBox(pc, kStarBoxLeft, " Star ");
}

void ClearStation2Box(platform::Machine& pc) {
  ClearBox(pc, kStation2BoxLeft);
}

void ClearStarBox(platform::Machine& pc) {
  ClearBox(pc, kStarBoxLeft);
}

bool Station2BoxOnScreen(platform::Machine& pc) {
  return screen::ReadScreenChar(pc, kStation2BoxLeft, kTopRow) == kTopLeftCorner;
}

bool StarBoxOnScreen(platform::Machine& pc) {
  return screen::ReadScreenChar(pc, kStarBoxLeft, kTopRow) == kTopLeftCorner;
}

void ClearPromptRows(platform::Machine& pc, int column, int width) {
  const FullScreenWindow fullScreen(pc);
  const std::uint8_t attr = PlainAttr(pc);
  // Rows 3, 5 and 9 hold the frame and the separator, so they are left alone.
  for (int row : kPromptRows) screen::WriteCharsAt(pc, column, row, width, ' ', attr);
}

}  // namespace kv::stations
