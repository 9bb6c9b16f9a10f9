/*
 * Tests AppendWhole and WriteWholeAt, which write a whole string to a file or, on failure, leave
 * the file as it was and report the errno value and its text through WriteOutcome.
 */
#include "platform/whole_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;

using testing::FileSizeLimit;

TEST(WholeWrite, AppendsOrCreatesAsAsked) {
  testing::TempFolder folder;
  // With kIsError, a missing file fails with ENOENT and is not created.
  EXPECT_EQ(AppendWhole("LOG.KV", "a\r\n", MissingFile::kIsError).error, ENOENT);
  EXPECT_FALSE(folder.Exists("LOG.KV"));
  EXPECT_TRUE(AppendWhole("LOG.KV", "a\r\n", MissingFile::kCreate).Ok());
  EXPECT_TRUE(AppendWhole("LOG.KV", "b\r\n", MissingFile::kIsError).Ok());
  EXPECT_EQ(folder.Read("LOG.KV"), "a\r\nb\r\n");
}

TEST(WholeWrite, AFailedAppendLeavesTheFileAsItWas) {
  testing::TempFolder folder;
  folder.Write("LOG.KV", std::string(100, 'x'));
  {
    // The limit is scoped so that it is lifted before the file is read back.
    const FileSizeLimit limit(140);  // room for 40 of the 81 bytes
    const WriteOutcome outcome = AppendWhole("LOG.KV", std::string(81, 'y'), MissingFile::kIsError);
    EXPECT_EQ(outcome.error, EFBIG);
    EXPECT_FALSE(outcome.Reason().empty());
  }
  // The 40 bytes that would have fit were not kept either.
  EXPECT_EQ(folder.Read("LOG.KV"), std::string(100, 'x'));
}

TEST(WholeWrite, ReportsTheSystemsReason) {
  testing::TempFolder folder;
  fs::create_directory("LOG.KV");
  EXPECT_EQ(AppendWhole("LOG.KV", "a", MissingFile::kCreate).error, EISDIR);
  // /dev/full fails every write with ENOSPC; the check runs only where that device exists.
  if (fs::exists("/dev/full")) {
    const WriteOutcome full = AppendWhole("/dev/full", "a", MissingFile::kIsError);
    EXPECT_EQ(full.error, ENOSPC);
    EXPECT_EQ(full.Reason(), "No space left on device");
  }
  // A default outcome has no error, so it gives no reason text.
  EXPECT_TRUE(WriteOutcome{}.Reason().empty());
}

TEST(WholeWrite, WritesInPlaceGrowsAtTheEndAndNeverCreates) {
  testing::TempFolder folder;
  EXPECT_EQ(WriteWholeAt("KV3_DIR.DAT", 0, "abc").error, ENOENT);
  EXPECT_FALSE(folder.Exists("KV3_DIR.DAT"));
  folder.Write("KV3_DIR.DAT", "0123456789");
  // "ab" at offset 2 overwrites "23"; "XY" at offset 10, the end, grows the file to
  // "01ab456789XY".
  EXPECT_TRUE(WriteWholeAt("KV3_DIR.DAT", 2, "ab").Ok());
  EXPECT_TRUE(WriteWholeAt("KV3_DIR.DAT", 10, "XY").Ok());
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"), "01ab456789XY");
  {
    const FileSizeLimit limit(14);
    // Writing 9 bytes at offset 12 would reach 21 bytes, past the limit of 14, so the write fails
    // and the 12 bytes stay unchanged.
    EXPECT_EQ(WriteWholeAt("KV3_DIR.DAT", 12, "long tail").error, EFBIG);
  }
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"), "01ab456789XY");
}

}  // namespace
}  // namespace kv::platform
