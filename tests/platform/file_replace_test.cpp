/*
 * Checks ReplaceFileWithBackup, which writes new data under a temporary name, keeps the file it
 * displaces as the backup and moves the new file into place. It returns no value on success and an
 * error message otherwise. Each test runs in a TempFolder, where the relative names land.
 * FilePrinter writes to LPT1.TXT in the same folder and reports not ready once that name cannot be
 * written.
 */
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_printer.h"
#include "tests/support/temp_folder.h"

namespace kv::platform {
namespace {

class FileReplaceTest : public ::testing::Test {
 protected:
  // Fixes the three names, so each test varies only the data and what already lies in the folder.
  std::optional<std::string> Replace(const std::string& data) {
    return ReplaceFileWithBackup("FILE.DAT", data, "FILE.BAK", "FILE.TMP");
  }
  testing::TempFolder folder;
};

TEST_F(FileReplaceTest, TheOldFileBecomesTheBackupAndTheNewOneTakesItsPlace) {
  EXPECT_FALSE(Replace("first").has_value());
  EXPECT_EQ(folder.Read("FILE.DAT"), "first");
  EXPECT_FALSE(folder.Exists("FILE.BAK")) << "nothing to keep yet";
  EXPECT_FALSE(Replace("second").has_value());
  // After the third write the backup holds the second data, not the first, because each replace
  // keeps only the file it displaces.
  EXPECT_FALSE(Replace("third").has_value());
  EXPECT_EQ(folder.Read("FILE.DAT"), "third");
  EXPECT_EQ(folder.Read("FILE.BAK"), "second");
  EXPECT_FALSE(folder.Exists("FILE.TMP"));
}

TEST_F(FileReplaceTest, AStaleTemporaryFileIsOverwritten) {
  // The stale file is longer than the new data, so a write that left its tail in place would leave
  // more than "new" behind.
  folder.Write("FILE.TMP", "left over from a crash, and longer than the new data");
  EXPECT_FALSE(Replace("new").has_value());
  EXPECT_EQ(folder.Read("FILE.DAT"), "new");
  EXPECT_FALSE(folder.Exists("FILE.TMP"));
}

TEST_F(FileReplaceTest, WhenTheNewFileCannotBeWrittenBothOldFilesStay) {
  folder.Write("FILE.DAT", "current");
  folder.Write("FILE.BAK", "previous");
  std::filesystem::create_directory(folder.Path() / "FILE.TMP");
  // The message names the temporary file and adds the system's error text.
  EXPECT_EQ(Replace("new"), "FILE.TMP: Is a directory");
  EXPECT_EQ(folder.Read("FILE.DAT"), "current");
  EXPECT_EQ(folder.Read("FILE.BAK"), "previous");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "FILE.TMP")) << "not ours to remove";
}

TEST_F(FileReplaceTest, ATemporaryNameThatIsALinkIsNotWrittenThrough) {
  folder.Write("TARGET", "must stay");
  std::filesystem::create_symlink(folder.Path() / "TARGET", folder.Path() / "FILE.TMP");
  // The replace fails instead of writing through the link, so the target keeps its content and no
  // FILE.DAT appears.
  EXPECT_TRUE(Replace("new").has_value());
  EXPECT_EQ(folder.Read("TARGET"), "must stay");
  EXPECT_FALSE(folder.Exists("FILE.DAT"));
}

TEST_F(FileReplaceTest, WhenTheBackupCannotBeMadeTheOldFileStays) {
  folder.Write("FILE.DAT", "current");
  std::filesystem::create_directory(folder.Path() / "FILE.BAK");
  folder.Write("FILE.BAK/inside", "x");  // a folder that is not empty cannot be replaced
  // The failure leaves FILE.DAT as it was and removes the temporary file it had written.
  EXPECT_TRUE(Replace("new").has_value());
  EXPECT_EQ(folder.Read("FILE.DAT"), "current");
  EXPECT_FALSE(folder.Exists("FILE.TMP"));
}

TEST(FilePrinterTest, APrinterFileThatCannotBeWrittenIsNotReady) {
  testing::TempFolder folder;
  FilePrinter printer;
  EXPECT_TRUE(printer.Ready());
  EXPECT_TRUE(printer.Write("line\r\n"));
  EXPECT_EQ(folder.Read("LPT1.TXT"), "line\r\n");

  std::filesystem::remove(folder.Path() / "LPT1.TXT");
  // Once a folder takes the file's name, Ready and Write both report failure on the same printer
  // object.
  std::filesystem::create_directory(folder.Path() / "LPT1.TXT");
  EXPECT_FALSE(printer.Ready());
  EXPECT_FALSE(printer.Write("line\r\n"));
}

}  // namespace
}  // namespace kv::platform
