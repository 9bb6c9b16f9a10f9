/*
 * Checks SplitCommandLine, which breaks a command line into words at blanks and double quotes with
 * no shell expansion. It also checks SplitDosProgramPath, which turns a DOS-style program path
 * into a Unix folder and a file name. The path cases show the drive letter dropped, backslashes
 * turned into slashes, and a trailing backslash leaving an empty file name.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include "platform/dos_program_path.h"

namespace kv::platform {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, BlanksSeparateAndQuotesGroupWithoutAShell) {
  EXPECT_EQ(SplitCommandLine(""), Words{});
  EXPECT_EQ(SplitCommandLine("   \t "), Words{});
  EXPECT_EQ(SplitCommandLine("EDIT.EXE LOG.KV"), (Words{"EDIT.EXE", "LOG.KV"}));
  EXPECT_EQ(SplitCommandLine("  A  \tB  "), (Words{"A", "B"}));
  EXPECT_EQ(SplitCommandLine(R"(X.EXE "my log.kv" b)"), (Words{"X.EXE", "my log.kv", "b"}));
  // A quote may open and close in the middle of a word; the quoted part, blanks included, joins
  // the letters around it.
  EXPECT_EQ(SplitCommandLine(R"(X.EXE pre"fix and"post)"), (Words{"X.EXE", "prefix andpost"}));
  EXPECT_EQ(SplitCommandLine(R"(X.EXE "")"), (Words{"X.EXE", ""}));
  // A quote that is never closed runs to the end of the line and keeps its trailing blanks.
  EXPECT_EQ(SplitCommandLine(R"(X.EXE "open to the end  )"), (Words{"X.EXE", "open to the end  "}));
  // What a shell would act on stays plain text.
  EXPECT_EQ(SplitCommandLine(R"(C:\T\X.EXE $HOME;rm *|x)"),
            (Words{R"(C:\T\X.EXE)", "$HOME;rm", "*|x"}));
}

struct PathCase {
  const char* label;
  const char* dos;
  const char* folder;
  const char* fileName;
};

// Shows only the label in failure messages.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.label;
}

class DosProgramPathSplit : public ::testing::TestWithParam<PathCase> {};

TEST_P(DosProgramPathSplit, MapsToAFolderAndAFileName) {
  const PathCase& c = GetParam();
  const DosProgramPath path = SplitDosProgramPath(c.dos);
  EXPECT_EQ(path.folder, c.folder);
  EXPECT_EQ(path.fileName, c.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DosProgramPathSplit,
    ::testing::Values(PathCase{"NameOnly", "KVCFG.EXE", "", "KVCFG.EXE"},
                      PathCase{"DriveAndFolder", R"(C:\TOOLS\EDIT.EXE)", "/TOOLS", "EDIT.EXE"},
                      PathCase{"DriveRelative", "d:EDIT.COM", "", "EDIT.COM"},
                      PathCase{"Root", R"(C:\EDIT.EXE)", "/", "EDIT.EXE"},
                      PathCase{"RelativeFolders", R"(TOOLS\BIN\X.EXE)", "TOOLS/BIN", "X.EXE"},
                      PathCase{"UnixSlashes", "/usr/local/bin/NANO.EXE", "/usr/local/bin",
                               "NANO.EXE"},
                      PathCase{"Parent", R"(..\X.EXE)", "..", "X.EXE"},
                      PathCase{"FolderOnly", R"(C:\TOOLS\)", "/TOOLS", ""}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.label); });

TEST(DosProgramPathSplit, UsesTheFirst79CharactersOnly) {
  const std::string longPath = std::string(70, 'A') + R"(\BCDEFGHIJ.EXE)";
  // The limit falls inside the file name: 70 A's, the backslash and 8 letters make 79 characters,
  // so "J.EXE" is cut off.
  EXPECT_EQ(SplitDosProgramPath(longPath).fileName, "BCDEFGHI");  // 71 + 8 = 79
}

}  // namespace
}  // namespace kv::platform
