/*
 * Tests how graphics screens are stored and brought back. CompressStrip and DecompressStrip code
 * strips of pixels, and ImageStore saves rectangles in memory slots or in KVnnnnn.IMG files.
 * GraphicsScreenSave saves the whole screen before the text screen shows and restores it
 * afterwards, removing the file. Round trips must be byte exact on every adapter and in every
 * strip order and coding mode. Damaged or missing files must end the program with the restore exit
 * code, and an unwritable folder with the save exit code.
 */
#include "graphics/image_store.h"

#include <gtest/gtest.h>

#include "graphics/graphics_layout.h"
#include "graphics/graphics_screen_save.h"
#include "graphics/map_screen.h"
#include "graphics/strip_compression.h"
#include "platform/headless/headless_machine.h"
#include "platform/program_exit.h"
#include "tests/support/adapter_names.h"
#include "tests/support/temp_folder.h"

namespace kv::graphics {
namespace {

namespace pg = platform::graphics;
using Bytes = std::vector<std::uint8_t>;

TEST(StripCompression, CodesRunsAsTriplesAndKeepsIncompressibleStripsRaw) {
  struct Case {
    const char* name;
    Bytes raw;
    Bytes stored;
    std::uint16_t split;
  };
  // A run is stored as value, count, 0, with counts up to 255, so 300 zeros take two triples (255
  // and 45). Short runs such as 2, 2 stay literal, and a single zero needs the triple 0, 1, 0.
  // Split is the number of leading raw bytes, so a strip that coding would not shrink is kept
  // whole. {1, 2, 0, 3} would grow from 4 to 6 bytes, so it is stored raw with split 4.
  const Case cases[] = {
      {"zeros", Bytes(300, 0), {0, 255, 0, 0, 45, 0}, 0},
      {"long run and short runs",
       {7, 7, 7, 7, 7, 1, 2, 2, 3, 0, 9, 9, 9, 9, 9, 9, 9, 9},
       {7, 5, 0, 1, 2, 2, 3, 0, 1, 0, 9, 8, 0},
       0},
      {"nothing repeats", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 6},
      {"a zero costs three", {1, 2, 0, 3}, {1, 2, 0, 3}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoredStrip s = CompressStrip(c.raw);
    EXPECT_EQ(s.bytes, c.stored);
    EXPECT_EQ(s.split, c.split);
    // Decompression is told the raw length and must give back the original for both coded and raw
    // strips.
    EXPECT_EQ(DecompressStrip(s.bytes, s.split, c.raw.size()), c.raw);
  }
}

TEST(StripCompression, DamagedStripsAreRefused) {
  // Each broken layout yields nullopt rather than partial bytes, while the last line shows a valid
  // mix of one raw byte followed by literals.
  EXPECT_EQ(DecompressStrip({7, 5, 0}, 0, 4), std::nullopt);      // one byte too many
  EXPECT_EQ(DecompressStrip({7, 5, 0}, 0, 6), std::nullopt);      // one byte short
  EXPECT_EQ(DecompressStrip({5, 0}, 0, 5), std::nullopt);         // a cut triple
  EXPECT_EQ(DecompressStrip({1, 0, 0}, 0, 1), std::nullopt);      // a count of 0
  EXPECT_EQ(DecompressStrip({1, 2}, 3, 2), std::nullopt);         // split past the end
  EXPECT_EQ(DecompressStrip({1, 2, 3}, 1, 3), (Bytes{1, 2, 3}));  // raw head, literal tail
}

// A busy graphics screen: the map, fills, lines and text.
void DrawSomething(pg::GraphicsDriver& g) {
  // Layout and map follow the driver's resolution, so each adapter gets its own busy screen.
  const GraphicsLayout layout = ComputeLayout(g.MaxX(), g.MaxY());
  // Reads the demo map from the source tree named by KV_SOURCE_DIR.
  DrawMap(g, layout, ReadWorldMap(std::string(KV_SOURCE_DIR) + "/data/demo/KV_MAP.DAT"), true,
          true);
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
  // 300 lines in all 16 colours, with endpoints taken modulo the screen size so every coordinate
  // stays on screen while the strips vary.
  for (int i = 0; i < 300; ++i) {
    g.SetColor(i % 16);
    g.Line(i * 37 % g.MaxX(), i * 11 % g.MaxY(), i * 53 % g.MaxX(), i * 29 % g.MaxY());
  }
  g.SetColor(14);
  g.OutTextXY(10, g.MaxY() - 20, "Sked :  W1AW  at 1230 on 144.050");
}

class ScreenSaveTest : public ::testing::TestWithParam<pg::Adapter> {};

TEST_P(ScreenSaveTest, RoundTripIsByteExactAndLeavesNoFile) {
  testing::TempFolder folder;
  platform::headless::HeadlessMachine m;
  // The adapter is selected before InitGraph so the mode and pixel format match it.
  m.pc.graphics.SelectAdapter(GetParam());
  ASSERT_EQ(m.pc.graphics.InitGraph(), pg::kGraphicsOk);
  DrawSomething(m.pc.graphics);
  pg::GraphicsDriver& g = m.pc.graphics;
  // Viewport, position, text style, justification and colour are moved from their defaults so the
  // restore must bring back each of them, not just the pixels.
  g.SetViewport(10, 20, 300, 150, true);
  g.MoveTo(33, 44);
  g.SetTextStyle(pg::TextFont::kStroked, 6);
  g.SetTextJustify(pg::HorizontalJustify::kRight, pg::VerticalJustify::kCenter);
  g.SetColor(11);
  const Bytes before = g.Pixels();

  GraphicsScreenSave save;
  save.Save(m.pc);
  EXPECT_TRUE(save.Saved());
  EXPECT_FALSE(g.Active());  // the text screen shows
  // The whole-screen save uses image number 1.
  ASSERT_TRUE(folder.Exists("KV00001.IMG"));
  const std::string file = folder.Read("KV00001.IMG");
  // The file must be under half the pixel bytes when the top colour is 15, and under an eighth
  // otherwise.
  EXPECT_LT(file.size(), before.size() / (g.MaxColor() == 15 ? 2 : 8));  // compressed
  EXPECT_EQ(file.substr(0, 2), std::string("\x01\x00", 2));

  g.SetGraphMode();  // whatever happened in between
  // Clearing makes any pixel the restore leaves out show up in the comparison.
  g.ClearDevice();
  save.Restore(m.pc);
  EXPECT_TRUE(g.Active());
  EXPECT_EQ(g.Pixels(), before);
  EXPECT_FALSE(folder.Exists("KV00001.IMG"));
  EXPECT_EQ(g.GetViewport(), (pg::Viewport{10, 20, 300, 150, true}));
  EXPECT_EQ(g.Position(), (pg::Point{33, 44}));
  EXPECT_EQ(g.GetTextSettings().size, 6);
  EXPECT_EQ(g.GetTextSettings().horizontal, pg::HorizontalJustify::kRight);
  // Where the top colour is not 15, the colour reads back as 1 instead of the 11 that was set.
  EXPECT_EQ(g.GetColor(), g.MaxColor() == 15 ? 11 : 1);
}

// kAllAdapters runs the test once per adapter, each named by AdapterName.
INSTANTIATE_TEST_SUITE_P(Adapters, ScreenSaveTest, testing::kAllAdapters, testing::AdapterName);

TEST(ImageStore, EveryStripOrderAndCodingRoundTrips) {
  testing::TempFolder folder;
  pg::GraphicsDriver g;
  ASSERT_EQ(g.InitGraph(), pg::kGraphicsOk);
  DrawSomething(g);
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
  const Bytes before = g.Pixels();
  // The mode runs through all 32 values of its low five bits; kAlwaysFile forces a file even
  // though slot 0 has a buffer.
  for (int mode = 0; mode < 32; ++mode) {
    SCOPED_TRACE(mode);
    ImageStore store;
    ASSERT_TRUE(store.AllocateSlotBuffer(0, 3000));
    // Image number 7 (hence KV00007.IMG), slot 0, the rectangle from (5, 3) to (600, 470), then
    // the mode flags.
    ASSERT_TRUE(store.SaveImage(g, 7, 0, 5, 3, 600, 470, mode | kAlwaysFile));
    EXPECT_TRUE(folder.Exists("KV00007.IMG"));
    g.SetFillStyle(pg::FillKind::kSolid, 0);
    // Blanks the saved rectangle with solid colour 0 so the restore must repaint it.
    g.Bar(5, 3, 600, 470);
    ASSERT_TRUE(store.RestoreImage(g, 7, 0, true));
    EXPECT_EQ(g.Pixels(), before);
    EXPECT_FALSE(folder.Exists("KV00007.IMG"));
    // A restore consumes the file, so a second restore of the same image fails with the file
    // error.
    EXPECT_FALSE(store.RestoreImage(g, 7, 0, true));  // gone
    EXPECT_EQ(store.Error(), kImageFileError);
  }
}

TEST(ImageStore, SmallImagesStayInTheBufferAndBadSlotsAreRefused) {
  testing::TempFolder folder;
  pg::GraphicsDriver g;
  ASSERT_EQ(g.InitGraph(), pg::kGraphicsOk);
  DrawSomething(g);
  const Bytes before = g.Pixels();
  ImageStore store;
  ASSERT_TRUE(store.SaveImage(g, 1, 1, 100, 100, 139, 139, 0));  // 804 bytes < 5000
  // Small enough to stay in memory with no file, and the restore empties the slot again.
  EXPECT_TRUE(store.InMemory(1));
  EXPECT_FALSE(folder.Exists("KV00001.IMG"));
  g.SetFillStyle(pg::FillKind::kSolid, 0);
  g.Bar(100, 100, 139, 139);
  ASSERT_TRUE(store.RestoreImage(g, 1, 1, true));
  EXPECT_EQ(g.Pixels(), before);
  EXPECT_FALSE(store.InMemory(1));

  // Slots 2 and -1 are refused for save and restore alike, each setting kImageBadSlot.
  EXPECT_FALSE(store.SaveImage(g, 1, 2, 0, 0, 10, 10, 0));
  EXPECT_EQ(store.Error(), kImageBadSlot);
  EXPECT_FALSE(store.RestoreImage(g, 1, -1, false));
  EXPECT_EQ(store.Error(), kImageBadSlot);
  // The number is zero-padded to five digits after the KV prefix and joined to the given folder.
  EXPECT_EQ(ImageFileName(42, "IMG/"), "IMG/KV00042.IMG");
}

TEST(GraphicsScreenSave, DamagedOrMissingImageEndsWith671) {
  struct Case {
    const char* name;
    std::function<void(testing::TempFolder&)> damage;
  };
  // Each case breaks the saved file differently: deleting it, cutting it in half, overwriting
  // bytes 2 to 19 while keeping the first two, or zeroing every seventh byte from offset 24 on.
  const Case cases[] = {
      {"removed", [](testing::TempFolder&) { std::remove("KV00001.IMG"); }},
      {"cut short",
       [](testing::TempFolder& f) {
         const std::string data = f.Read("KV00001.IMG");
         f.Write("KV00001.IMG", data.substr(0, data.size() / 2));
       }},
      {"header garbage",
       [](testing::TempFolder& f) {
         std::string data = f.Read("KV00001.IMG");
         for (int i = 2; i < 20; ++i) data[i] = '\xff';
         f.Write("KV00001.IMG", data);
       }},
      {"strip garbage",
       [](testing::TempFolder& f) {
         std::string data = f.Read("KV00001.IMG");
         for (std::size_t i = 24; i < data.size(); i += 7) data[i] = '\0';
         f.Write("KV00001.IMG", data);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    platform::headless::HeadlessMachine m;
    ASSERT_EQ(m.pc.graphics.InitGraph(), pg::kGraphicsOk);
    DrawSomething(m.pc.graphics);
    GraphicsScreenSave save;
    save.Save(m.pc);
    c.damage(folder);
    // Restore must not return; reaching the next line means a damaged image was accepted.
    try {
      save.Restore(m.pc);
      ADD_FAILURE() << "restored";
    } catch (const platform::ProgramExit& e) {
      // The program exit carries kRestoreExitCode whatever the damage was.
      EXPECT_EQ(e.code, kRestoreExitCode);
    }
  }
}

TEST(GraphicsScreenSave, UnwritableFolderEndsWith670) {
  testing::TempFolder folder;
  platform::headless::HeadlessMachine m;
  ASSERT_EQ(m.pc.graphics.InitGraph(), pg::kGraphicsOk);
  // The folder prefix is a relative path the test never creates, so the image file cannot be
  // written.
  GraphicsScreenSave save("no/such/folder/");
  try {
    save.Save(m.pc);
    ADD_FAILURE() << "saved";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, kSaveExitCode);
  }
}

TEST(GraphicsScreenSave, WithTextScreenSavesOnlyInGraphicsModeAndOnlyOnce) {
  testing::TempFolder folder;
  platform::headless::HeadlessMachine m;
  ASSERT_EQ(m.pc.graphics.InitGraph(), pg::kGraphicsOk);
  DrawSomething(m.pc.graphics);
  const Bytes before = m.pc.graphics.Pixels();
  GraphicsScreenSave save;
  int shown = 0;
  // The outer call saves and shows text. The nested call finds the screen already saved and runs
  // its callback without saving again, so both callbacks run once.
  WithTextScreen(m.pc, save, true, [&] {
    ++shown;
    EXPECT_FALSE(m.pc.graphics.Active());
    WithTextScreen(m.pc, save, true, [&] { ++shown; });  // nested: saved already
    EXPECT_TRUE(save.Saved());
  });
  EXPECT_EQ(shown, 2);
  // Leaving the outer call restores graphics with the same pixels.
  EXPECT_TRUE(m.pc.graphics.Active());
  EXPECT_EQ(m.pc.graphics.Pixels(), before);
  // With the flag false, the callback runs and no image file is written.
  WithTextScreen(m.pc, save, false, [&] { EXPECT_FALSE(folder.Exists("KV00001.IMG")); });
}

}  // namespace
}  // namespace kv::graphics
