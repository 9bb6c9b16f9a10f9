/*
 * Tests three conversions of fixed-column log text. ConvertVersion1 pads or cuts each line to 79
 * characters with CR LF. RawPcfData cuts lines to 80 characters, each ended by a lone CR.
 * PcfRecords lays mapped log columns into fixed-width header fields.
 */
#include "tools/logconv/log_conversions.h"

#include <gtest/gtest.h>

namespace kv::logconv {
namespace {

const std::string kLine =
    "1993-01-25  0530  QQ1EME      FN42LI  144   559   O      GOOD SIGNALS ON CW";

TEST(LogConversions, Version1LinesBecome79CharactersWithCrLf) {
  const std::string shortLine = "1993-01-25  0530  QQ1EME";
  const std::string longLine = kLine + std::string(10, '!');  // 85 characters
  // The input ends its lines with a bare LF, then CR LF, and closes with an empty line; the
  // expected text shows each becomes 79 columns, the empty one all blanks.
  const std::string converted = ConvertVersion1(shortLine + "\n" + longLine + "\r\n\r\n");
  EXPECT_EQ(converted, shortLine + std::string(79 - shortLine.size(), ' ') + "\r\n" +
                           longLine.substr(0, 79) + "\r\n" + std::string(79, ' ') + "\r\n");
}

TEST(LogConversions, RawDataEndsEachLineWithACarriageReturnAlone) {
  // One character longer than the 80 that are kept, so the expected text shows the cut.
  const std::string line81 = kLine + std::string(81 - kLine.size(), '#');
  EXPECT_EQ(RawPcfData(kLine + "\r\n" + line81 + "\r\n"),
            kLine + "\r" + line81.substr(0, 80) + "\r");
}

TEST(LogConversions, RecordsPlaceMappedFieldsPaddedAndCut) {
  const std::vector<PcfField> fields = {
      {"CALL4", 4}, {"DATE", 10}, {"EMPTY", 3}, {"REPORTS", 7}, {"NOTE", 25}};
  // Sent and received both into field 4: the received report, later in the order, wins.
  const ConversionProfile profile{6, {2, 0, 1, 0, 0, 4, 4, 5}};
  // Expected per field, in header order: the call cut to 4, the date in the profile's format
  // padded to 10, 3 blanks for the unmapped field, the report padded to 7, the comments padded to
  // 25.
  const std::string records = PcfRecords(kLine + "\r\n" + kLine + "\r\n", fields, profile);
  const std::string record =
      std::string("QQ1E") + "Jan 25,93 " + "   " + "O      " + "GOOD SIGNALS ON CW       " + "\r";
  EXPECT_EQ(records, record + record);
}

}  // namespace
}  // namespace kv::logconv
