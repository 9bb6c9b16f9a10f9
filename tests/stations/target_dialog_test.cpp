/*
 * Drives the target dialog on scripted keys and checks its star box, which spans columns 59 to 79
 * on rows 3 to 9. Each run starts with Virgo chosen. A digit from 1 to 6 picks the Sun or one of
 * five star groups and blanks the box's text. Esc goes back to the Moon and wipes the whole box,
 * and other keys are passed over. Help requests are recorded through the settings' help callback.
 */
#include "stations/target_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "platform/headless/script_frontend.h"
#include "stations/tracking_box.h"

namespace kv::stations {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::ScriptExhausted;

struct TargetDialog : ::testing::Test {
  TargetDialog() {
    settings.help = [this](std::string_view topic) { helpTopics.emplace_back(topic); };
    target = {TargetBody::kVirgo, "Vir"};
  }
  void Run() { SelectTarget(h.pc, target, settings); }
  // Reads the 19 cells inside the box's side borders, which stand at columns 59 and 79.
  std::string BoxRow(int row) const { return h.Text(60, row, 19); }

  HeadlessMachine h;
  DialogSettings settings;
  TrackTarget target;
  std::vector<std::string> helpTopics;
};

TEST_F(TargetDialog, OffersTheSunAndTheStarsInTheStarBox) {
  // With no keys scripted, the dialog throws when it asks for one, so the box stays as drawn.
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_TRUE(StarBoxOnScreen(h.pc));
  // The top border carries the "Star" title between double lines.
  EXPECT_EQ(h.Text(59, 3, 21),
            "\xC9" + std::string(6, '\xCD') + " Star " + std::string(7, '\xCD') + "\xBB");
  // A single-line divider splits the prompt row from the choices.
  EXPECT_EQ(h.Text(59, 5, 21), "\xC7" + std::string(19, '\xC4') + "\xB6");
  EXPECT_EQ(BoxRow(4), "SELECT:  (ESC=Clr) ");
  EXPECT_EQ(BoxRow(6), " 1 = SUN   4 = SAG ");
  EXPECT_EQ(BoxRow(7), " 2 = CAS   5 = TAU ");
  EXPECT_EQ(BoxRow(8), " 3 = CYG   6 = VIR ");
}

struct ChoiceCase {
  char key;
  TargetBody body;
  std::string starName;
};

TEST_F(TargetDialog, ANumberChoosesTheTargetAndEmptiesTheBox) {
  const std::vector<ChoiceCase> cases = {
      {'1', TargetBody::kSun, "Vir"},  // the Sun leaves the star name alone
      {'2', TargetBody::kCassiopeia, "Cas"},  {'3', TargetBody::kCygnus, "Cyg"},
      {'4', TargetBody::kSagittarius, "Sag"}, {'5', TargetBody::kTaurus, "Tau"},
      {'6', TargetBody::kVirgo, "Vir"},
  };
  for (const ChoiceCase& c : cases) {
    // Resetting on each pass makes every key start from Virgo.
    target = {TargetBody::kVirgo, "Vir"};
    h.script.Key(static_cast<std::uint8_t>(c.key));
    // Each run takes the one key queued before it.
    Run();
    EXPECT_EQ(target, (TrackTarget{c.body, c.starName})) << c.key;
    EXPECT_TRUE(StarBoxOnScreen(h.pc)) << c.key;
    // The box stays on screen with its borders, but its text rows are blanked.
    for (int row : {4, 6, 7, 8}) EXPECT_EQ(BoxRow(row), std::string(19, ' ')) << c.key << row;
  }
}

TEST_F(TargetDialog, EscReturnsToTheMoonAndRemovesTheBox) {
  h.script.Type("\x1b");
  Run();
  EXPECT_EQ(target.body, TargetBody::kMoon);
  EXPECT_FALSE(target.Sun());
  EXPECT_FALSE(target.Star());
  EXPECT_FALSE(StarBoxOnScreen(h.pc));
  // Esc blanks all 21 cells of every box row, borders included.
  for (int row = 3; row <= 9; ++row) EXPECT_EQ(h.Text(59, row, 21), std::string(21, ' ')) << row;
}

TEST_F(TargetDialog, OtherKeysAreIgnoredAndShiftF1OpensTheF3Help) {
  // "0", "7", "x" and Enter are not choices and are passed over.
  h.script.Type("07x\r");
  // Of these two keys only Shift+F1 asks for help, and the topic recorded is "F3".
  h.script.ExtendedKey(61);  // F3
  h.script.ExtendedKey(84);  // Shift+F1
  h.script.Type("3");
  Run();
  EXPECT_EQ(target, (TrackTarget{TargetBody::kCygnus, "Cyg"}));
  EXPECT_EQ(helpTopics, std::vector<std::string>{"F3"});
  // Every scripted key was read, so the dialog ended on "3".
  EXPECT_TRUE(h.script.Finished());
}

}  // namespace
}  // namespace kv::stations
