/*
 * Puts the graphics screen aside in image slot 1 while a text screen is shown, and brings it back.
 * Save records the viewport, position, text settings and colour, writes the whole screen
 * compressed through the image store and drops to text mode. Restore returns to graphics mode,
 * reads the image back and reapplies that state, so it needs an earlier Save. WithTextScreen wraps
 * a callback with the pair unless the screen is already saved.
 */
#include "graphics/graphics_screen_save.h"

#include "platform/program_exit.h"
#include "screen/window_state.h"

namespace kv::graphics {

namespace pg = platform::graphics;

void GraphicsScreenSave::Save(platform::Machine& pc) {
  pg::GraphicsDriver& g = pc.graphics;
  state_ = {g.GetViewport(), g.Position(), g.GetTextSettings(), g.GetColor()};
  // With a full-screen viewport the saved rectangle is the entire screen, whatever viewport the
  // caller had.
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
  if (!store_.AllocateSlotBuffer(kScreenImageSlot, kScreenSaveBufferSize)) {
    throw platform::ProgramExit{kBufferExitCode, {}};
  }
  if (!store_.SaveImage(g, kScreenImageId, kScreenImageSlot, 0, 0, g.MaxX(), g.MaxY(),
                        kCompressed)) {
    throw platform::ProgramExit{kSaveExitCode, {}};
  }
  g.RestoreCrtMode();
  screen::HideCursor(pc);
  saved_ = true;
}

void GraphicsScreenSave::Restore(platform::Machine& pc) {
  pg::GraphicsDriver& g = pc.graphics;
  g.SetGraphMode();
  // Saved() reads false from here on, even when the read-back below ends the program.
  saved_ = false;
  if (!store_.RestoreImage(g, kScreenImageId, kScreenImageSlot, true)) {
    throw platform::ProgramExit{kRestoreExitCode, {}};
  }
  const pg::Viewport& v = state_.viewport;
  g.SetViewport(v.left, v.top, v.right, v.bottom, v.clip);
  g.MoveTo(state_.position.x, state_.position.y);
  g.SetTextSettings(state_.text);
  g.SetColor(state_.color);
}

void WithTextScreen(platform::Machine& pc, GraphicsScreenSave& save, bool graphicsMode,
                    const std::function<void()>& textScreen) {
  // Only the outermost caller saves and restores, so a text screen opened from inside another one
  // leaves the existing save alone.
  const bool saveHere = graphicsMode && !save.Saved();
  if (saveHere) save.Save(pc);
  textScreen();
  if (saveHere) save.Restore(pc);
}

}  // namespace kv::graphics
