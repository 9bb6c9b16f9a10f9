#pragma once

#include <functional>

#include "graphics/image_store.h"
#include "platform/graphics/graphics_driver.h"
#include "platform/machine.h"

namespace kv::graphics {

// The program's graphics image: number 1 in slot 1, "KV00001.IMG".
inline constexpr int kScreenImageId = 1;
inline constexpr int kScreenImageSlot = 1;
inline constexpr unsigned kScreenSaveBufferSize = 1024;
inline constexpr int kBufferExitCode = 669;
inline constexpr int kSaveExitCode = 670;
inline constexpr int kRestoreExitCode = 671;

// The graphics screen put aside while a text screen is shown from graphics mode, with
// the drawing state around it (viewport, position, text style and justification, colour).
class GraphicsScreenSave {
 public:
  explicit GraphicsScreenSave(std::string directoryPrefix = {})
      : store_(std::move(directoryPrefix)) {}

  // SaveGraphicsScreen: the whole screen to the image file (compressed, top to bottom),
  // then the text screen with the cursor hidden. Ends the program with 669 when the
  // buffer cannot be had and 670 when the image cannot be written.
  void Save(platform::Machine& pc);
  // RestoreGraphicsScreen: graphics again with the screen and the drawing state as they
  // were; the image file is removed. Ends the program with 671 when the image cannot be
  // read back.
  void Restore(platform::Machine& pc);
  // Whether the graphics screen is put aside now.
  bool Saved() const { return saved_; }

  ImageStore& store() { return store_; }

 private:
  struct DrawingState {
    platform::graphics::Viewport viewport;
    platform::graphics::Point position;
    platform::graphics::TextSettings text;
    int color = 15;
  };

  ImageStore store_;
  DrawingState state_;
  bool saved_ = false;
};

// Shows a text screen from the tracking console: in graphics mode the graphics screen is
// saved first and restored afterwards (unless something else has saved it already); in
// text mode the screen is just run. One line at each place that opens a text screen.
void WithTextScreen(platform::Machine& pc, GraphicsScreenSave& save, bool graphicsMode,
                    const std::function<void()>& textScreen);

}  // namespace kv::graphics
