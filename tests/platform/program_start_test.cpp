/*
 * Tests how a DOS-style program path is found and run on the host. SplitDosProgramPath breaks up
 * the path, and FindProgram looks it up against ProgramPlaces, an own folder and a search path.
 * StartProgram runs the result and returns 0 or a DOS error code. Each test works in a temporary
 * folder that is also its current directory and writes small shell scripts as its programs.
 */
#include "platform/program_start.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/dos_error.h"
#include "tests/support/temp_folder.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;

// A folder with programs in it; the test runs inside it.
class ProgramStart : public ::testing::Test {
 protected:
  // Writes a shell script at a path relative to the folder, creating its parent folders, with mode
  // 0755, or 0644 when it must not be executable, and returns its absolute path.
  std::string Script(const std::string& path, const std::string& body, bool executable = true) {
    fs::create_directories(fs::path(path).parent_path().empty() ? "."
                                                                : fs::path(path).parent_path());
    folder.Write(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, executable ? fs::perms(0755) : fs::perms(0644));
    return Here(path);
  }
  // Gives the absolute, normalised path under the test folder, the form the expectations compare
  // against.
  std::string Here(const std::string& path) const {
    return (folder.Path() / path).lexically_normal().string();
  }
  FoundProgram Find(const std::string& dosPath) const {
    return FindProgram(SplitDosProgramPath(dosPath), places);
  }

  testing::TempFolder folder;
  ProgramPlaces places;
};

TEST_F(ProgramStart, FindsTheNamedFileThenTheLowerCaseNameInTheNamedFolder) {
  Script("Tools/Bin/EDIT.EXE", "");
  Script("Tools/Bin/view", "");
  Script("Tools/Bin/SHOW.COM", "");
  Script("Tools/Bin/show", "");
  const std::string bin = Here("Tools/Bin");
  // The exact name wins over the lowercase one, as SHOW.COM does over show. Failing that, the
  // lowercase name without its extension is used, so VIEW.EXE finds view. The working folder is
  // the program's own folder. A missing file in an existing folder is file not found, and a
  // missing folder is path not found.
  EXPECT_EQ(Find(R"(C:TOOLS\BIN\EDIT.EXE)").file, bin + "/EDIT.EXE");
  EXPECT_EQ(Find(R"(C:TOOLS\BIN\EDIT.EXE)").workingFolder, bin);
  EXPECT_EQ(Find(R"(tools\bin\VIEW.EXE)").file, bin + "/view");
  EXPECT_EQ(Find(R"(TOOLS\BIN\SHOW.COM)").file, bin + "/SHOW.COM");
  EXPECT_EQ(Find(Here("Tools/Bin") + "/View.EXE").file, bin + "/view");
  EXPECT_EQ(Find(R"(TOOLS\BIN\NONE.EXE)").dosError, kDosFileNotFound);
  EXPECT_EQ(Find(R"(TOOLS\NOWHERE\EDIT.EXE)").dosError, kDosPathNotFound);
}

TEST_F(ProgramStart, WithoutAFolderLooksInTheCurrentThenTheOwnFolderThenThePath) {
  Script("own/kvcfg", "");
  Script("own/kvcvtlog", "");
  Script("path1/kvcvtlog", "");
  Script("path1/tool", "", false);  // not executable: the PATH search passes it by
  Script("path2/tool", "");
  Script("KVCVTDIR.EXE", "");
  places.ownFolder = Here("own");
  places.searchPath = {Here("path1"), Here("path2")};

  // The own folder wins over the search path for KVCVTLOG, and KVCVTDIR.EXE is found in the
  // current folder. The non-executable tool in path1 is passed over for path2. With a bare name
  // the working folder stays the current one.
  EXPECT_EQ(Find("KVCFG.EXE").file, Here("own/kvcfg"));
  EXPECT_EQ(Find("KVCFG.EXE").workingFolder, folder.Path().string());
  EXPECT_EQ(Find("KVCVTLOG.EXE").file, Here("own/kvcvtlog"));
  EXPECT_EQ(Find("KVCVTDIR.EXE").file, Here("KVCVTDIR.EXE"));
  EXPECT_EQ(Find("TOOL.EXE").file, Here("path2/tool"));
  EXPECT_EQ(Find("KVSHWSKD.EXE").dosError, kDosFileNotFound);
  // A path with a folder does not use the own folder, but the PATH still counts.
  fs::create_directory("sub");
  // A folder in the path rules out the own folder but not the search path, and the working folder
  // is then the named folder, sub.
  EXPECT_EQ(Find(R"(SUB\KVCFG.EXE)").dosError, kDosFileNotFound);
  EXPECT_EQ(Find(R"(SUB\TOOL.EXE)").file, Here("path2/tool"));
  EXPECT_EQ(Find(R"(SUB\TOOL.EXE)").workingFolder, Here("sub"));
}

TEST_F(ProgramStart, FoldersAreNeverPrograms) {
  // Folders named like the program, with or without extension, are not taken, so the search goes
  // on to the path.
  fs::create_directories("EDIT.EXE");
  fs::create_directories("edit");
  EXPECT_EQ(Find("EDIT.EXE").dosError, kDosFileNotFound);
  Script("path/edit", "");
  places.searchPath = {Here("path")};
  EXPECT_EQ(Find("EDIT.EXE").file, Here("path/edit"));
}

TEST_F(ProgramStart, RunsInItsFolderWithItsArgumentsAndNoOtherOpenFile) {
  // Opens descriptor 77 without close-on-exec, so the script can tell whether StartProgram lets it
  // through to the program.
  const int inherited = dup2(open("/dev/null", O_RDONLY), 77);  // no close-on-exec
  ASSERT_EQ(inherited, 77);
  Script("tools/showargs",
         "{ pwd; for a in \"$@\"; do echo \"[$a]\"; done\n"
         "  [ -e /proc/$$/fd/77 ] && echo leaked; } > \"$KV_TEST_OUT\"\nexit 3");
  const std::string out = Here("out.txt");
  setenv("KV_TEST_OUT", out.c_str(), 1);
  const FoundProgram program = Find(R"(TOOLS\SHOWARGS.EXE)");
  // The result is 0 although the script exits with 3. The output shows that the program ran in its
  // folder and got each argument separately, the empty one too, without descriptor 77. The
  // caller's current folder is unchanged.
  EXPECT_EQ(StartProgram(program, {"LOG.KV", "two words", ""}), 0);  // its exit 3 is its own
  close(inherited);
  EXPECT_EQ(folder.Read("out.txt"), Here("tools") + "\n[LOG.KV]\n[two words]\n[]\n");
  EXPECT_EQ(fs::current_path(), folder.Path());
}

TEST_F(ProgramStart, ReportsWhyAProgramCannotStart) {
  Script("locked", "", false);
  folder.Write("notaprogram", "just text\n");
  fs::permissions("notaprogram", fs::perms(0755));
  // A file without execute permission gives access denied, and an executable-mode file that cannot
  // run gives general failure.
  EXPECT_EQ(StartProgram(Find("LOCKED.EXE"), {}), kDosAccessDenied);
  EXPECT_EQ(StartProgram(Find("NOTAPROGRAM.EXE"), {}), kDosGeneralFailure);
  EXPECT_EQ(StartProgram(Find("MISSING.EXE"), {}), kDosFileNotFound);
  EXPECT_EQ(StartProgram(Find(R"(NOWHERE\X.EXE)"), {}), kDosPathNotFound);
}

// The test's SIGINT handler counts here; a volatile sig_atomic_t is what a signal handler may
// write.
volatile std::sig_atomic_t gBreaks = 0;

TEST_F(ProgramStart, TheBreakKeyEndsTheProgramAndNotTheCaller) {
  struct sigaction counting {
  }, previous{};
  // The script sends SIGINT to its parent and to itself. The caller must not count it, and the
  // program must end before it can write survived.txt.
  counting.sa_handler = [](int) { gBreaks = gBreaks + 1; };
  sigemptyset(&counting.sa_mask);
  sigaction(SIGINT, &counting, &previous);
  gBreaks = 0;
  // Ctrl+C reaches the whole foreground group: the caller and the program.
  Script("breaker", "kill -INT $PPID; kill -INT $$; echo survived > survived.txt");
  EXPECT_EQ(StartProgram(Find("BREAKER.EXE"), {}), 0);
  // A count still at 0 shows that the caller's handler never ran while the program ran, and the
  // result is still 0.
  EXPECT_EQ(gBreaks, 0);
  EXPECT_FALSE(folder.Exists("survived.txt"));
  raise(SIGINT);  // the caller's own handling is back
  EXPECT_EQ(gBreaks, 1);
  // Restores the handler that was in place before the test.
  sigaction(SIGINT, &previous, nullptr);
}

}  // namespace
}  // namespace kv::platform
