#pragma once

namespace kv::platform {

// Buttons as the mouse driver reports them.
inline constexpr unsigned kLeftButton = 1;
inline constexpr unsigned kRightButton = 2;
inline constexpr unsigned kMiddleButton = 4;

// The driver's coordinates: in the text screen every cell is 8 x 8 pixels, so the 80 x 25
// screen spans 0-639 by 0-199, as with the PC's mouse driver.
inline constexpr int kMouseCellPixels = 8;

// Where the pointer is and which buttons are down.
struct MouseReading {
  int x = 0;
  int y = 0;
  unsigned buttons = 0;
  bool operator==(const MouseReading&) const = default;
};

// The mouse driver: it follows the pointer and the buttons from the reports the frontend
// passes on, keeps the pointer inside the limits the program sets, and answers the
// program's questions. A press that was released again before the program asked still
// reads once as pressed, so a quick click between two reads is not lost.
class MouseDriver {
 public:
  static constexpr int kButtonCount = 3;

  // The frontend's side: the pointer is over this 1-based text cell with these buttons down.
  void Report(int column, int row, unsigned buttons);

  // The program's side.
  MouseReading Read();
  // Puts the pointer at a position (clamped to the limits); the next report moves it on.
  void Move(int x, int y);
  void SetLimits(int xMin, int yMin, int xMax, int yMax);
  // Back to the whole text screen, the pointer in its middle, no buttons remembered.
  void Reset();

 private:
  void Clamp();

  int x_ = 320;
  int y_ = 96;
  unsigned held_ = 0;
  unsigned pressedSinceRead_ = 0;
  int xMin_ = 0;
  int yMin_ = 0;
  int xMax_ = 639;
  int yMax_ = 199;
};

}  // namespace kv::platform
