/*
 * Checks the text the exit handler leaves for each error code: a fixed first line, a code-specific
 * second line and normal colour. The cursor must sit on row 24 with the shape the caller passes,
 * and the missing-configuration case adds a hint line.
 */
#include "shell/exit_handler.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;

// Pads a row's expected text to the full 80 columns. The text must be at most 80 characters, or
// the size subtraction wraps around.
std::string PadTo80(std::string text) {
  return text + std::string(80 - text.size(), ' ');
}

TEST(ExitHandler, ErrorLineAndMessagePerCode) {
  struct Case {
    int code;
    const char* detail;
    std::string second;
  } cases[] = {
      {499, "", "KV_CFG.DAT missing or corrupted."},
      {502, "", "Could not initialize graphics."},
      {503, "", "KV_DIR.DAT missing or corrupted."},
      {504, "", "Graphics driver registration error."},
      {669, "", "Error allocating graphics save buffer."},
      {670, "", "Error saving graphics image."},
      {671, "", "Error restoring graphics image."},
      {106, "KV_CFG.DAT line 3: a whole number expected.",
       "Error 106: KV_CFG.DAT line 3: a whole number expected."},
      {2, "", ""},
  };
  for (const Case& c : cases) {
    HeadlessMachine m;
    // A narrow window and a coloured attribute are set first, so the checks show the handler
    // writes across full rows in attribute 0x07 regardless.
    m.pc.console.Window(10, 10, 20, 12);  // a dialog's window and colours at the time
    m.pc.console.SetTextAttr(0x1E);
    ExitHandler(m.pc, c.code, c.detail, {6, 7});
    EXPECT_EQ(m.Row(1), PadTo80("KELVORA terminated on error.")) << c.code;
    EXPECT_EQ(m.Row(2), PadTo80(c.second)) << c.code;
    EXPECT_EQ(m.AttrAt(1, 1), 0x07);
    EXPECT_EQ(m.pc.screen.cursorRow, 24);
    EXPECT_EQ(m.pc.screen.cursorShape, (platform::CursorShape{6, 7}));
  }
}

TEST(ExitHandler, MissingConfigurationPointsToTheConfigurationProgram) {
  HeadlessMachine m;
  ExitHandler(m.pc, 499, "", {6, 7});
  EXPECT_EQ(m.Row(2), PadTo80("KV_CFG.DAT missing or corrupted."));
  EXPECT_EQ(m.Row(3), PadTo80(std::string(kConfigurationHint)));
}

}  // namespace
}  // namespace kv::shell
