/*
 * Tests the fixed-size record encoding of a link data set and the file that holds these records by
 * set number 1 to 5. EncodeDataSet and DecodeDataSet are checked byte by byte and by round trip.
 * ReadDataSet and WriteDataSet are checked against a temporary file for a missing file, a set past
 * the end, padding with empty sets, rewriting in place, a short trailing record and refused set
 * numbers. Each file test gets its own directory, created in SetUp and removed in TearDown, so no
 * test sees another test's file.
 */
#include "engine/link_data_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kv::engine {
namespace {

namespace fs = std::filesystem;

// Station B differs from A in every field, so a swapped or misplaced field shows up in the round
// trip.
LinkDataSet ExampleSet() {
  LinkDataSet d;
  d.band = 144;
  d.a = {20, 1000, 1, 0.5L, 0.5L, 50};
  d.b = {23.5L, 1500, 0.25L, 0.75L, 0.375L, 2500};  // all exact in 6 bytes
  d.skyTemp = 200;
  return d;
}

// Compares field by field with exact equality, which can only hold because every example value
// survives the six-byte encoding unchanged.
void ExpectSameSet(const LinkDataSet& x, const LinkDataSet& y) {
  EXPECT_EQ(x.band, y.band);
  for (const auto& [p, q] : {std::pair{&x.a, &y.a}, std::pair{&x.b, &y.b}}) {
    EXPECT_EQ(p->antennaGain, q->antennaGain);
    EXPECT_EQ(p->outputPower, q->outputPower);
    EXPECT_EQ(p->txLineLoss, q->txLineLoss);
    EXPECT_EQ(p->rxLineLoss, q->rxLineLoss);
    EXPECT_EQ(p->noiseFigure, q->noiseFigure);
    EXPECT_EQ(p->bandwidth, q->bandwidth);
  }
  EXPECT_EQ(x.skyTemp, y.skyTemp);
}

TEST(LinkDataSetTest, RecordLayout) {
  const DataSetRecord r = EncodeDataSet(ExampleSet());
  // Copies the six bytes that start at offset; the cast is there because iterator arithmetic takes
  // a signed difference.
  const auto at = [&r](std::size_t offset) {
    return std::vector<int>(r.begin() + static_cast<long>(offset),
                            r.begin() + static_cast<long>(offset) + 6);
  };
  // Two bytes of band come first, then six-byte fields grouped by kind with station A before B:
  // gains at 2 and 8, powers at 14 and 20, TX losses at 26 and 32, RX losses at 38 and 44, noise
  // figures at 50 and 56, bandwidths at 62 and 68, sky temperature at 74.
  EXPECT_EQ(r[0], 144);  // band, little-endian
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(at(2), (std::vector<int>{0x85, 0, 0, 0, 0, 0x20}));   // gain A 20
  EXPECT_EQ(at(8), (std::vector<int>{0x85, 0, 0, 0, 0, 0x3C}));   // gain B 23.5
  EXPECT_EQ(at(14), (std::vector<int>{0x8A, 0, 0, 0, 0, 0x7A}));  // power A 1000
  EXPECT_EQ(at(26), (std::vector<int>{0x81, 0, 0, 0, 0, 0}));     // TX loss A 1
  EXPECT_EQ(at(38), (std::vector<int>{0x80, 0, 0, 0, 0, 0}));     // RX loss A 0.5
  EXPECT_EQ(at(44), (std::vector<int>{0x80, 0, 0, 0, 0, 0x40}));  // RX loss B 0.75
  EXPECT_EQ(at(50), (std::vector<int>{0x80, 0, 0, 0, 0, 0}));     // noise figure A 0.5
  EXPECT_EQ(at(62), (std::vector<int>{0x86, 0, 0, 0, 0, 0x48}));  // bandwidth A 50
  EXPECT_EQ(at(74), (std::vector<int>{0x88, 0, 0, 0, 0, 0x48}));  // sky 200
  ExpectSameSet(DecodeDataSet(r), ExampleSet());
}

TEST(LinkDataSetTest, NegativeBandSurvivesTheRecord) {
  LinkDataSet d;
  d.band = -2;
  const DataSetRecord r = EncodeDataSet(d);
  // -2 is stored as 16-bit two's complement with the low byte first, and decoding has to
  // sign-extend it back.
  EXPECT_EQ(r[0], 0xFE);
  EXPECT_EQ(r[1], 0xFF);
  EXPECT_EQ(DecodeDataSet(r).band, -2);
}

class LinkFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name makes the directory unique per test; remove_all first clears anything a
    // previous aborted run left behind.
    dir_ =
        fs::temp_directory_path() /
        ("kv_link_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / kLinkFileName).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<char> FileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(LinkFileTest, MissingFileCannotBeReadButIsCreatedByWriting) {
  // Reading never creates the file, whereas writing set 1 does and leaves exactly one record.
  EXPECT_EQ(ReadDataSet(1, path_).status, LinkFileStatus::kCannotOpen);
  ASSERT_EQ(WriteDataSet(1, ExampleSet(), path_), LinkFileStatus::kOk);
  EXPECT_EQ(fs::file_size(path_), kDataSetBytes);
  const DataSetRead read = ReadDataSet(1, path_);
  ASSERT_EQ(read.status, LinkFileStatus::kOk);
  ExpectSameSet(read.dataSet, ExampleSet());
}

TEST_F(LinkFileTest, SetBeyondTheEndReadsAsEmpty) {
  ASSERT_EQ(WriteDataSet(1, ExampleSet(), path_), LinkFileStatus::kOk);
  // Set 5 lies past the only record, yet the read succeeds and yields an all-zero set instead of
  // an error.
  const DataSetRead read = ReadDataSet(5, path_);
  ASSERT_EQ(read.status, LinkFileStatus::kOk);
  ExpectSameSet(read.dataSet, LinkDataSet{});
}

TEST_F(LinkFileTest, WritingALaterSetPadsWithEmptySetsAndKeepsTheOthers) {
  ASSERT_EQ(WriteDataSet(1, ExampleSet(), path_), LinkFileStatus::kOk);
  LinkDataSet fourth = ExampleSet();
  fourth.band = 432;
  ASSERT_EQ(WriteDataSet(4, fourth, path_), LinkFileStatus::kOk);
  // Sets 2 and 3 were never written, so writing set 4 has to fill them with empty records first.
  EXPECT_EQ(fs::file_size(path_), 4 * kDataSetBytes);
  ExpectSameSet(ReadDataSet(1, path_).dataSet, ExampleSet());
  ExpectSameSet(ReadDataSet(2, path_).dataSet, LinkDataSet{});
  ExpectSameSet(ReadDataSet(3, path_).dataSet, LinkDataSet{});
  ExpectSameSet(ReadDataSet(4, path_).dataSet, fourth);

  LinkDataSet second = ExampleSet();
  second.skyTemp = 300;
  // Rewriting an existing set overwrites its record without changing the file size or the records
  // around it.
  ASSERT_EQ(WriteDataSet(2, second, path_), LinkFileStatus::kOk);  // in place
  EXPECT_EQ(fs::file_size(path_), 4 * kDataSetBytes);
  ExpectSameSet(ReadDataSet(2, path_).dataSet, second);
  ExpectSameSet(ReadDataSet(4, path_).dataSet, fourth);
}

TEST_F(LinkFileTest, ShortLastRecordReadsItsMissingPartAsZero) {
  const DataSetRecord full = EncodeDataSet(ExampleSet());
  {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(full.data()), 20);  // band, both gains, part of power A
  }
  // Twenty bytes cover offsets 0 to 19, so power A at 14 to 19 is complete, while power B at 20
  // and every later field lie past the end and decode as zero.
  const DataSetRead read = ReadDataSet(1, path_);
  ASSERT_EQ(read.status, LinkFileStatus::kOk);
  EXPECT_EQ(read.dataSet.band, 144);
  EXPECT_EQ(read.dataSet.a.antennaGain, 20);
  EXPECT_EQ(read.dataSet.b.antennaGain, 23.5L);
  EXPECT_EQ(read.dataSet.a.outputPower, 1000);  // its six bytes were all there
  EXPECT_EQ(read.dataSet.b.outputPower, 0);
  EXPECT_EQ(read.dataSet.skyTemp, 0);
}

TEST_F(LinkFileTest, SetNumbersOutsideOneToFiveAreRefused) {
  for (const int n : {0, 6, -1}) {
    // Both calls reject the set number before opening anything, so the file is never created.
    EXPECT_EQ(ReadDataSet(n, path_).status, LinkFileStatus::kBadSetNumber) << n;
    EXPECT_EQ(WriteDataSet(n, ExampleSet(), path_), LinkFileStatus::kBadSetNumber) << n;
  }
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(LinkFileTest, UnwritablePlaceReportsCannotOpen) {
  const std::string inMissingDir = (dir_ / "no such dir" / kLinkFileName).string();
  // WriteDataSet does not create the missing directory and reports the failure to open as a
  // status.
  EXPECT_EQ(WriteDataSet(1, ExampleSet(), inMissingDir), LinkFileStatus::kCannotOpen);
}

}  // namespace
}  // namespace kv::engine
