/*
 * SearchParametersPanel draws the search limits and the printer state, then reads keys until Esc.
 * Limit keys change the limits, Alt-P switches the printer, and Shift-F1 calls the help hook with
 * a topic. The fixture's help hook records each topic together with a copy of the screen, so a
 * scripted Shift-F1 captures the panel at that point of the run. After the run, every scripted key
 * must have been read.
 */
#include "skeds/search_parameters_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"

namespace kv::skeds {
namespace {

using platform::TextScreen;
namespace scan = platform::scan;

// Reads characters from a saved screen copy rather than the live one.
std::string TextOf(const TextScreen& screen, int column, int row, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(screen.Char(c, row));
  return text;
}

class SearchParametersPanelTest : public ::testing::Test {
 protected:
  // Each help call saves the screen as it is at that moment.
  SearchParametersPanelTest() {
    help.topic = [this](std::string_view topic) {
      topics.emplace_back(topic);
      shots.push_back(m.pc.screen);
    };
  }
  // Queues Shift-F1 so the panel can be checked as it stands after the keys queued before it.
  void Snap() { m.script.ExtendedKey(scan::kShiftF1); }
  void Run() {
    SearchParametersPanel(m.pc, limits, defaults, printer, help);
    EXPECT_TRUE(m.script.Finished());
  }

  platform::headless::HeadlessMachine m;
  SearchLimits defaults{false, 10, 1.5L, 3, 90};
  SearchLimits limits = defaults;
  PrinterSwitch printer;
  screen::HelpHooks help;
  std::vector<std::string> topics;
  std::vector<TextScreen> shots;
};

// One help call with topic "INS". The limits show one decimal, the printer field shows OFF, and a
// few cells carry distinct attributes; the cell left of the panel stays untouched.
TEST_F(SearchParametersPanelTest, ThePanelShowsTheLimitsWithOneDecimalAndThePrinter) {
  Snap();
  m.script.Key(27);
  Run();
  ASSERT_EQ(topics, std::vector<std::string>{"INS"});
  const TextScreen& s = shots[0];
  EXPECT_EQ(TextOf(s, 3, 11, 75), std::string(24, ' ') +
                                      "SKED SEARCH PARAMETERS:" + std::string(12, ' ') +
                                      " Printer is OFF" + std::string(1, ' '));
  EXPECT_EQ(TextOf(s, 3, 12, 75), std::string(52, ' ') + "<Alt>-P toggle printer ");
  EXPECT_EQ(TextOf(s, 3, 13, 75),
            " Whole Wk  NR<1.5  Dgrd<3.0   1el<10.0\xF8 2el<90.0\xF8 Use Defaults   <Esc>Quit ");
  EXPECT_EQ(s.Attr(3, 11), 0x70);
  EXPECT_EQ(s.Attr(27, 11), 0x71);
  EXPECT_EQ(s.Attr(62, 11), 0x5F);
  EXPECT_EQ(s.Attr(4, 13), 0x74);
  EXPECT_EQ(s.Attr(5, 13), 0x71);
  EXPECT_EQ(s.Char(2, 11), 0);  // nothing outside the panel
}

// The keys act in order: 'N' takes NR from 1.5 to 1.0, 'd' takes Dgrd from 3 to 3.5, '@' takes 2el
// from 90 to 87.5, and Alt-P turns the printer on. The snapshot shows the new values, 'x' changes
// nothing, and the console window set before the run is back afterwards.
TEST_F(SearchParametersPanelTest, KeysChangeTheLimitsAndThePrinterAndThePanelFollows) {
  m.script.Key('w');
  m.script.Key('N');
  m.script.Key('d');
  m.script.Key('@');
  m.script.ExtendedKey(scan::kAltP);
  Snap();
  m.script.Key('x');  // ignored
  m.script.Key(27);
  m.pc.console.Window(10, 10, 20, 20);
  Run();
  EXPECT_TRUE(limits.weekendsOnly);
  EXPECT_EQ(limits.maxNr, 1);
  EXPECT_EQ(limits.dgrd, 3.5L);
  EXPECT_EQ(limits.station2Elevation, 87.5L);
  EXPECT_TRUE(printer.on);
  EXPECT_EQ(TextOf(shots[0], 62, 11, 15), " Printer is ON ");
  EXPECT_EQ(TextOf(shots[0], 3, 13, 50),
            " Weekends  NR<1.0  Dgrd<3.5   1el<10.0\xF8 2el<87.5\xF8 ");
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{10, 10, 20, 20}));
}

// 'U' puts back every value from the defaults passed in, whatever the limits were before.
TEST_F(SearchParametersPanelTest, UseDefaultsRestoresTheStartValues) {
  limits = {true, 45, 20, 7, 12.5L};
  m.script.Key('U');
  m.script.Key(27);
  Run();
  EXPECT_FALSE(limits.weekendsOnly);
  EXPECT_EQ(limits.station1Elevation, 10);
  EXPECT_EQ(limits.station2Elevation, 90);
}

}  // namespace
}  // namespace kv::skeds
