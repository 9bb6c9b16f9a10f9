/*
 * Checks RecordFromListLine, which cuts a fixed-column EME list line into a station record, and
 * ListGridPosition, which turns a Maidenhead grid into the centre of its subsquare. Blanks are
 * squeezed out of call, telephone and equipment, the name keeps only its first word, and the grid
 * is upper-cased. Every field is padded to its width before encoding.
 */
#include "tools/dirupdate/list_line.h"

#include <gtest/gtest.h>

#include <string>

#include "stations/station_record.h"
#include "tests/tools/dirupdate/station_record_printer.h"

namespace kv::dirupdate {
namespace {

// A list line with the given texts at their columns (1-based) and blanks between.
std::string ListLine(std::initializer_list<std::pair<int, std::string>> fields, int length = 209) {
  std::string line(static_cast<std::size_t>(length), ' ');
  for (const auto& [column, text] : fields) line.replace(column - 1, text.size(), text);
  return line;
}

// The record expected for a line, before padding.
stations::StationRecord Expected(std::string call, std::string name = "", std::string grid = "",
                                 std::string latitude = "", std::string longitude = "",
                                 std::int32_t revision = 0) {
  stations::StationRecord r;
  r.call = std::move(call);
  r.name = std::move(name);
  r.grid = std::move(grid);
  r.latitude = std::move(latitude);
  r.longitude = std::move(longitude);
  r.lastRevision = revision;
  return r;
}

// A text field as the directory stores it: the length byte and the characters.
std::string Field(int width, const std::string& padded) {
  return std::string(1, static_cast<char>(width)) + padded;
}

TEST(ListLine, RecordIsWrittenByteForByteWithEveryFieldPadded) {
  const std::string line = ListLine({{1, "QQ1 ABC"},
                                     {12, "ALICE BROW"},
                                     {22, "NWOOD"},
                                     {32, "555 0201"},
                                     {161, "240115"},
                                     {182, "fn43"},
                                     {198, "2X9EL 500W"}});
  const stations::StationRecordBytes bytes =
      stations::EncodeStationRecord(RecordFromListLine(line));
  // The name keeps only ALICE. The call, telephone and equipment lose their blanks, and fn43
  // becomes FN43 with the centre of subsquare MM. Widths 12, 12, 6, 7, 8, 14 and 12, each after a
  // length byte, plus the 4-byte revision make 82 bytes.
  std::string expected = Field(12, "QQ1ABC      ") + Field(12, "ALICE       ") +
                         Field(6, "FN43  ") + Field(7, "43.52 N") + Field(8, "70.96 W ") +
                         Field(14, "5550201       ") + Field(12, "2X9EL500W   ");
  expected += std::string("\xF3\xA9\x03\x00", 4);  // 240115 little-endian
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(ListLine, FieldRules) {
  struct Case {
    const char* name;
    std::string line;
    stations::StationRecord expected;  // unpadded; padded before comparing
  };
  const Case cases[] = {
      {"empty call is a free slot", ListLine({{12, "BOB"}}), Expected("DELETED", "BOB")},
      {"call with a backslash is a free slot", ListLine({{1, "QQ1\\X"}}), Expected("DELETED")},
      {"ten-character name without a space kept whole", ListLine({{1, "QQ2X"}, {12, "BARTHOLOME"}}),
       Expected("QQ2X", "BARTHOLOME")},
      {"name starting with a blank is empty", ListLine({{1, "QQ2X"}, {13, "BOB"}}),
       Expected("QQ2X", "")},
      {"six-character grid gets its subsquare centre", ListLine({{1, "QQ3X"}, {182, "FN42LI"}}),
       Expected("QQ3X", "", "FN42LI", "42.35 N", "71.04 W")},
      {"two-character grid has no position", ListLine({{1, "QQ4X"}, {182, "FN"}}),
       Expected("QQ4X", "", "FN")},
      {"five-character grid has no position", ListLine({{1, "QQ4X"}, {182, "FN42L"}}),
       Expected("QQ4X", "", "FN42L")},
      {"grid outside the Maidenhead letters has no position",
       ListLine({{1, "QQ4X"}, {182, "ZZ42"}}), Expected("QQ4X", "", "ZZ42")},
      {"southern and eastern square", ListLine({{1, "QQ5X"}, {182, "QF56OD"}}),
       Expected("QQ5X", "", "QF56OD", "33.85 S", "151.21 E")},
      {"line ending before the later columns", "QQ6X       JO", Expected("QQ6X", "JO")},
      {"revision that is no number reads as 0", ListLine({{1, "QQ7X"}, {161, "9301AB"}}),
       Expected("QQ7X")},
      {"revision with blanks around it", ListLine({{1, "QQ7X"}, {161, " 1050 "}}),
       Expected("QQ7X", "", "", "", "", 1050)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecordFromListLine(c.line), stations::PaddedStationRecord(c.expected));
  }
}

// FN42 has no subsquare, so subsquare MM (index 12) is used. Latitude is 40+2+12×2.5/60+1.25/60 =
// 42.5208. Longitude is 80−8−12×5/60−2.5/60 = 70.9583 west, returned as a positive number.
TEST(ListLine, FourCharacterSquareGetsTheCentreOfSubsquareMM) {
  const auto position = ListGridPosition("FN42");
  ASSERT_TRUE(position);
  EXPECT_NEAR(static_cast<double>(position->latitude), 42.5208333, 1e-6);
  EXPECT_NEAR(static_cast<double>(position->longitude), 70.9583333, 1e-6);
}

TEST(ListLine, ControlAndHighBytesStayInTheirFields) {
  // Control and high bytes are copied as they stand; they are neither stripped nor treated as
  // blanks.
  const std::string line = ListLine({{1, "QQ8\x01X"}, {12, "\xE9L\x1BNA"}});
  const stations::StationRecord record = RecordFromListLine(line);
  EXPECT_EQ(record.call, "QQ8\x01X       ");
  EXPECT_EQ(record.name, "\xE9L\x1BNA       ");
}

}  // namespace
}  // namespace kv::dirupdate
