/*
 * Checks the fixed-size byte form of a station record against a record written out by hand.
 * Encoding must give exactly those bytes, and decoding them must give the record back. Decoding
 * must stop at each field's length byte and never read past the field's width. Two more tests show
 * that texts too long are cut to their field, and that padding fills every text with blanks to its
 * width.
 */
#include "stations/station_record.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::stations {
namespace {

// One record as it lies in the file, written out by hand: length byte, characters,
// zeros past the length; the revision 930125 = 000E314Dh, little-endian.
const std::string kRecordBytes = std::string(
                                     "\x0c"
                                     "QQ1EME      ",
                                     13) +
                                 std::string(
                                     "\x04"
                                     "ANNA\0\0\0\0\0\0\0\0",
                                     13) +
                                 std::string(
                                     "\x06"
                                     "FN42JM",
                                     7) +
                                 std::string(
                                     "\x07"
                                     "42.50 N",
                                     8) +
                                 std::string(
                                     "\x08"
                                     "71.25 W ",
                                     9) +
                                 std::string(15, '\0') +
                                 std::string(
                                     "\x0c"
                                     "4X17EL 1KW  ",
                                     13) +
                                 std::string("\x4d\x31\x0e\x00", 4);

// These values match kRecordBytes. The call and the equipment keep their trailing blanks, since
// their length bytes count them. The telephone stays empty, to match its zero length byte.
StationRecord SampleRecord() {
  StationRecord record;
  record.call = "QQ1EME      ";
  record.name = "ANNA";
  record.grid = "FN42JM";
  record.latitude = "42.50 N";
  record.longitude = "71.25 W ";
  record.equipment = "4X17EL 1KW  ";
  record.lastRevision = 930125;
  return record;
}

std::string AsString(const StationRecordBytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

// The text must fit the record; any bytes it does not reach stay zero.
StationRecordBytes AsBytes(const std::string& text) {
  StationRecordBytes bytes{};
  std::copy(text.begin(), text.end(), bytes.begin());
  return bytes;
}

TEST(StationRecord, EncodesByteForByte) {
  // Stops the test if the hand-written layout and the record size disagree, since the byte
  // comparison would mean nothing.
  ASSERT_EQ(kRecordBytes.size(), kStationRecordSize);
  EXPECT_EQ(AsString(EncodeStationRecord(SampleRecord())), kRecordBytes);
}

TEST(StationRecord, DecodesWhatItEncodes) {
  EXPECT_EQ(DecodeStationRecord(AsBytes(kRecordBytes)), SampleRecord());
}

TEST(StationRecord, ReadsOnlyTheLengthAndNoMoreThanTheField) {
  std::string bytes = kRecordBytes;
  // Offset 13 starts the name field. A length byte of 2 means only "AN" is read, whatever follows
  // it.
  bytes.replace(13, 13,
                std::string("\x02"
                            "ANNA\x01\x02xxxxxx",
                            13));  // junk past the length
  // Offset 26 is the grid's length byte. 0xFF claims 255 characters, yet only the field's six are
  // read.
  bytes[26] = '\xff';              // a grid length beyond its six characters
  // Offsets 78 to 81 hold the revision. Four 0xFF bytes read as a signed little-endian number give
  // -1.
  bytes.replace(78, 4, "\xff\xff\xff\xff");
  const StationRecord record = DecodeStationRecord(AsBytes(bytes));
  EXPECT_EQ(record.name, "AN");
  EXPECT_EQ(record.grid, "FN42JM");
  // The latitude starts at offset 33, right after the grid's 7 bytes.
  EXPECT_EQ(record.latitude, "42.50 N");  // the next field is unharmed
  EXPECT_EQ(record.lastRevision, -1);
}

TEST(StationRecord, CutsTextsLongerThanTheirField) {
  StationRecord record;
  // 14 characters go into the call's 12-character field, and a grid of 8 into its 6.
  record.call = "QQ1EMEQQ1EMEQQ";
  record.grid = "FN42JMXX";
  const StationRecord decoded = DecodeStationRecord(EncodeStationRecord(record));
  EXPECT_EQ(decoded.call, "QQ1EMEQQ1EME");
  EXPECT_EQ(decoded.grid, "FN42JM");
  // A name left unset encodes with length 0 and reads back empty.
  EXPECT_EQ(decoded.name, "");
}

TEST(StationRecord, PaddingFillsEveryTextToItsWidth) {
  StationRecord record;
  record.call = "QQ1EME";
  record.longitude = "1.5 E";
  // The widths are each field's size less its length byte: call 12, name 12, grid 6, latitude 7,
  // longitude 8, telephone 14, equipment 12.
  const StationRecord padded = PaddedStationRecord(record);
  EXPECT_EQ(padded.call, "QQ1EME      ");
  EXPECT_EQ(padded.name, std::string(12, ' '));
  EXPECT_EQ(padded.grid, std::string(6, ' '));
  EXPECT_EQ(padded.latitude, std::string(7, ' '));
  EXPECT_EQ(padded.longitude, "1.5 E   ");
  EXPECT_EQ(padded.telephone, std::string(14, ' '));
  EXPECT_EQ(padded.equipment, std::string(12, ' '));
}

}  // namespace
}  // namespace kv::stations
