/*
 * Checks the table of configuration form entries. Every configuration line must have an entry. A
 * sample configuration must come through shown texts, the entries' checks and storing without
 * change. Switch fields must show what kvtrack reads from their text, and every entry must fit the
 * 80-column screen.
 */
#include "tools/config/form_fields.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/same_configuration.h"

namespace kv::config {
namespace {

shell::Configuration Sample() {
  shell::Configuration c;
  c.ownCall = "QQ1EME";
  c.ownGrid = "FN42LI";
  c.pageLength = 66;
  c.band = 432;
  c.defaultFrequency = "010";
  // The order is latitude degrees, minutes and seconds, then longitude degrees, minutes and
  // seconds.
  c.position = {-33, 52, 7, -151, 12, 30};
  c.toneHz = 800;
  c.morseSpeed = 25;
  c.audioAlerts = "Off";
  c.skedAlert = "On";
  c.display = "Mono";
  c.utcOffset = -10;
  c.searchDays = "Weekends";
  c.searchElevationLimit = 2.5L;
  c.searchMaxNrLimit = 0.5L;
  c.searchDgrdLimit = 9.5L;
  for (int i = 0; i < shell::kProgramKeyCount; ++i) {
    c.programKeys[i] = "PROG" + std::to_string(i) + ".EXE";
  }
  return c;
}

TEST(FormFields, EveryLineHasAnEntryAndGoesThroughItUnchanged) {
  std::set<int> lines;
  for (const FormField& f : ConfigurationFields()) lines.insert(f.line);
  // A set counts each line only once, so two entries on the same line would leave the count short.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(shell::kConfigurationLines));
  const shell::Configuration sample = Sample();
  const std::vector<std::string> texts = ShowTexts(sample);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The texts come in the same order as the fields, and a check that finds nothing wrong yields
    // false.
    EXPECT_FALSE(ConfigurationFields()[i].check(texts[i])) << texts[i];
  }
  // Storing into a default configuration must rebuild every field from the texts alone.
  testing::ExpectSameConfiguration(sample, StoreTexts(texts, shell::Configuration{}));
}

TEST(FormFields, SwitchesShowWhatKvtrackMakesOfTheText) {
  shell::Configuration c = Sample();
  c.audioAlerts = "On ";  // a trailing blank: off for kvtrack
  c.display = "mono";     // lower case: colour for kvtrack
  c.searchDays = "All";
  const std::vector<std::string> texts = ShowTexts(c);
  const auto textOfLine = [&](int line) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (ConfigurationFields()[i].line == line) return texts[i];
    }
    return std::string();
  };
  // "On " with its blank shows as "Off".
  EXPECT_EQ(textOfLine(9), "Off");
  EXPECT_EQ(textOfLine(11), "Color");
  EXPECT_EQ(textOfLine(13), "All days");
}

TEST(FormFields, EntriesFitTheScreen) {
  for (const FormField& f : ConfigurationFields()) {
    SCOPED_TRACE(f.line);
    // The help text fits the 78 cells of the help line.
    EXPECT_LE(f.help.size(), 78u);
    EXPECT_LE(f.column + static_cast<int>(f.width), 80);
    // The label plus 7 cells must end left of the field's column.
    EXPECT_LT(static_cast<int>(f.label.size()) + 7, f.column) << f.label;
    // Entries stay on rows 3 to 22.
    EXPECT_GE(f.row, 3);
    EXPECT_LE(f.row, 22);
  }
}

}  // namespace
}  // namespace kv::config
