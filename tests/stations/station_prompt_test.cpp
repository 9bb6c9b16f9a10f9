/*
 * Checks that the longitude entry line of both station dialogs keeps inside its box. One
 * parameterized test runs each dialog on scripted keys: a latitude, then a longitude far longer
 * than either field. The dialog takes only what fits, sounds the short tone for each refused key,
 * and asks for more keys until the script runs out. The same keys then go in again with Enter to
 * read the longitude that was accepted. Each case gives the dialog call, the field's column and
 * length, and the two cells expected just past the field.
 */
#include "stations/station_prompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/script_frontend.h"
#include "stations/station1_dialog.h"
#include "stations/station2_dialog.h"
#include "tests/stations/station_dialog_fixture.h"

namespace kv::stations {
namespace {

using platform::headless::ScriptExhausted;
using platform::headless::SoundSpan;

// Where a dialog's longitude line stands: it takes what fits the box and refuses more with
// the entry line's short tone.
struct LongitudeFieldCase {
  const char* name;
  // Runs the dialog; the longitude of the station it ends with.
  std::function<engine::Real(test::StationDialogTest&)> select;
  int column;
  int length;
  std::string beyond;  // the cells after the field: a blank, then the box's edge
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const LongitudeFieldCase& c, std::ostream* os) {
  *os << c.name;
}

class LongitudeField : public test::StationDialogTest,
                       public ::testing::WithParamInterface<LongitudeFieldCase> {};

TEST_P(LongitudeField, StaysInsideTheBox) {
  const LongitudeFieldCase& c = GetParam();
  // "42.5" and Enter answer the latitude. The longitude is "71." and 40 zeros, 43 characters, more
  // than either field holds.
  const std::string typed = "42.5\r71." + std::string(40, '0');
  // Dots on row 8 show which cells the field writes over.
  FillRows(8, 8, '.');
  h.script.Type(typed);
  // With no Enter after the longitude, the dialog keeps asking for keys, and the script throws
  // once it is empty.
  EXPECT_THROW(c.select(*this), ScriptExhausted);
  // The field holds "71." and length-3 zeros, for example 18 zeros for Station1's 21 cells,
  // followed by the case's two cells.
  EXPECT_EQ(h.Text(c.column, 8, c.length + 2),
            "71." + std::string(static_cast<std::size_t>(c.length - 3), '0') + c.beyond);
  // The cursor stops on the cell just past the last character taken.
  EXPECT_EQ(h.pc.screen.cursorColumn, c.column + c.length);
  // The refused keys' tones come out as one 400 Hz span, 50 for each key. For Station2, 43-13 = 30
  // keys give 1500.
  EXPECT_EQ(h.speaker.Spans(), (std::vector<SoundSpan>{{400, (43 - c.length) * 50}}));

  // The surplus zeros are refused again, so Enter reads 71 followed only by zeros.
  h.script.Type(typed + "\r");
  EXPECT_EQ(c.select(*this), 71);
}

// Each case's name field becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(StationPrompt, LongitudeField,
                         ::testing::Values(LongitudeFieldCase{"Station1",
                                                              [](test::StationDialogTest& t) {
                                                                StationFix station1;
                                                                // The dialog fills station1; its third argument is a
                                                                // default StationFix.
                                                                SelectStation1(
                                                                    t.h.pc, station1, StationFix{},
                                                                    t.directory, t.settings);
                                                                return station1.degrees.longitude;
                                                              },
                                                              9, 21, " ."},
                                           LongitudeFieldCase{
                                               "Station2",
                                               [](test::StationDialogTest& t) {
                                                 // This dialog is called with false as its last
                                                 // argument.
                                                 Station2Selection station2;
                                                 SelectStation2(t.h.pc, station2, t.directory,
                                                                t.settings, false);
                                                 return station2.fix.degrees.longitude;
                                               },
                                               39, 13, " \xBA"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::stations
