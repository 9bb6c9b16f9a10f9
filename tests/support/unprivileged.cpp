/*
 * Makes permission tests meaningful when the suite runs as root. When not root, the body simply
 * runs. As root, the folder is opened to others and the process forks; the child takes uid and gid
 * 65534 and runs the body. The child's outcome comes back as an exit code, which the parent
 * checks.
 */
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace kv::testing {

namespace {
// The uid and gid taken as user nobody.
constexpr uid_t kNobody = 65534;
}  // namespace

void RunWithFilePermissions(const std::filesystem::path& folder,
                            const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return;
  }
  using std::filesystem::perms;
  // Others get read and search rights, so the child as nobody can reach the files.
  std::filesystem::permissions(folder, perms::others_read | perms::others_exec,
                               std::filesystem::perm_options::add);
  // Flushing before fork keeps buffered output from being printed by both processes.
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int code = 3;
    // The group comes first, because after setuid the process can no longer change its group.
    if (setgid(kNobody) == 0 && setuid(kNobody) == 0) {
      try {
        body();
        // Checks that fail in the child are recorded only in its own copy of gtest's state, so
        // they must travel back as the exit code.
        code = ::testing::Test::HasFailure() ? 1 : 0;
      } catch (...) {
        code = 2;
      }
    }
    std::fflush(stdout);
    // _exit skips the atexit handlers and static destructors the child copied from the parent.
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Codes 1, 2 and 3 are the ones the child sets above.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a check failed, 2: an exception, 3: no user nobody";
}

void MakeReadOnly(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_write | perms::group_write | perms::others_write,
                               std::filesystem::perm_options::remove);
}

}  // namespace kv::testing
