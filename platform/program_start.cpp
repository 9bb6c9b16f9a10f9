/*
 * Resolves a DOS program path to a real file and folder on a case-sensitive file system, then runs
 * that file with fork and execv and waits for it. FindProgram walks the folder part by part
 * through FindFolder and MatchEntry. It then tries the exact or case-differing name, then the
 * lower-case stem, and last ownFolder and the PATH entries. StartProgram builds argv, ignores
 * SIGINT and SIGQUIT through BreakKeysIgnored while the child lives, and learns of a failed chdir
 * or exec through a close-on-exec pipe: the pipe closes unread on success, or carries errno on
 * failure.
 */
#include "platform/program_start.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/dos_error.h"

namespace kv::platform {

namespace {

namespace fs = std::filesystem;

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Anything stat can see that is not a directory counts, devices and fifos included; stat follows
// symlinks, so a dangling link is not found.
bool IsNonFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsExecutableFile(const std::string& path) {
  return IsNonFolder(path) && access(path.c_str(), X_OK) == 0;
}

// An empty folder stands for the current folder, so the name comes back as is; a trailing slash is
// not doubled, e.g. Join("/", "bin") gives "/bin".
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Only ASCII A-Z are folded, byte by byte and without regard to locale; bytes above 127 stay
// unchanged.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  });
  return text;
}

// The entry of `folder` named `name`: that name itself when it is there, else the first
// (in sorted order) that differs from it in case only.
std::optional<std::string> MatchEntry(const std::string& folder, const std::string& name,
                                      bool wantFolder) {
  const auto fits = [&](const std::string& path) {
    return wantFolder ? IsDirectory(path) : IsNonFolder(path);
  };
  // The exact name wins without reading the folder at all.
  if (fits(Join(folder, name))) return Join(folder, name);
  std::error_code error;
  std::vector<std::string> matches;
  // A folder that cannot be opened sets `error` and leaves the loop empty instead of throwing, so
  // the result is nullopt.
  for (const fs::directory_entry& entry :
       fs::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string entryName = entry.path().filename().string();
    if (LowerCase(entryName) == LowerCase(name) && fits(Join(folder, entryName))) {
      matches.push_back(entryName);
    }
  }
  if (matches.empty()) return std::nullopt;
  // Several case variants such as "Edit" and "edit" resolve to the smallest in byte order, so the
  // choice does not depend on the order the folder lists them in.
  return Join(folder, *std::min_element(matches.begin(), matches.end()));
}

// The folder a DOS path names, found part by part; "" stands for the current folder.
std::optional<std::string> FindFolder(const std::string& folder) {
  // A leading slash keeps the path absolute; otherwise parts are joined onto "" and stay relative
  // to the current folder.
  std::string found = !folder.empty() && folder.front() == '/' ? "/" : "";
  std::size_t start = 0;
  // The `<=` lets the part after the last slash be read: for "a/b" the loop takes "a", then "b"
  // with end at size, then start passes size and the loop stops.
  while (start <= folder.size()) {
    const std::size_t end = std::min(folder.find('/', start), folder.size());
    const std::string part = folder.substr(start, end - start);
    start = end + 1;
    // Empty parts from doubled, leading or trailing slashes are skipped.
    if (part.empty()) continue;
    // Dot parts are joined literally rather than matched, and only checked to exist; "SUB/../X"
    // becomes the matched SUB plus "/..", then X is matched inside that.
    if (part == "." || part == "..") {
      found = Join(found, part);
      if (!IsDirectory(found)) return std::nullopt;
      continue;
    }
    const std::optional<std::string> match = MatchEntry(found, part, true);
    if (!match) return std::nullopt;
    found = *match;
  }
  return found;
}

// Absolute and lexically normalised, so "." and ".." parts go without resolving symlinks; when
// fs::absolute fails the path comes back as given.
std::string Absolute(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path.empty() ? "." : path, error).lexically_normal();
  if (error) return path;
  // Normalising a folder like "/a/b/.." leaves "/a/" with an empty filename; taking the parent
  // gives "/a".
  if (!absolute.has_filename() && absolute.has_parent_path()) absolute = absolute.parent_path();
  return absolute.string();
}

// Only the last extension goes: "ARCHIVE.TAR.GZ" gives "archive.tar", and a name without a dot is
// only lower-cased.
std::string LowerCaseStem(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return LowerCase(dot == std::string::npos ? fileName : fileName.substr(0, dot));
}

std::optional<std::string> FindInFolder(const std::string& folder, const std::string& fileName) {
  // An empty name means the path named only a folder, which is never a program.
  if (fileName.empty()) return std::nullopt;
  if (auto named = MatchEntry(folder, fileName, false)) return named;
  // The stem is tried only under its exact lower-case spelling, not matched case-insensitively.
  const std::string stem = Join(folder, LowerCaseStem(fileName));
  if (IsNonFolder(stem)) return stem;
  return std::nullopt;
}

// The break keys ignored for as long as the object lives, as system() does.
class BreakKeysIgnored {
 public:
  // Each previous disposition is saved at the same index as its signal in kSignals, so Restore can
  // put each one back.
  BreakKeysIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &ignore, &saved_[i]);
  }
  ~BreakKeysIgnored() { Restore(); }
  BreakKeysIgnored(const BreakKeysIgnored&) = delete;
  BreakKeysIgnored& operator=(const BreakKeysIgnored&) = delete;

  // What the signals were before; safe to call in a forked child.
  void Restore() const {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &saved_[i], nullptr);
  }

 private:
  static constexpr std::array<int, 2> kSignals = {SIGINT, SIGQUIT};
  std::array<struct sigaction, 2> saved_{};
};

// Marks every descriptor from 3 up close-on-exec, so the program gets only the standard
// three; the older way where the kernel lacks close_range's flag.
void CloseOtherFilesOnExec() {
  // Marking close-on-exec rather than closing keeps errorFd usable for reporting a failed exec,
  // while a successful exec drops it; when the flag form fails, each descriptor is marked one by
  // one.
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  const long limit = sysconf(_SC_OPEN_MAX);
  // When sysconf gives no limit, descriptors 3 to 1023 are marked.
  for (int fd = 3; fd < (limit > 0 ? limit : 1024); ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The child's side of the fork: only async-signal-safe calls from here on. A failure is
// written to `errorFd` as its errno value.
[[noreturn]] void ExecChild(const FoundProgram& program, char* const* argv,
                            const BreakKeysIgnored& breakKeys, int errorFd) {
  // The child inherited the ignored break keys, so they go back to the caller's settings before
  // exec, while the parent keeps ignoring them until it has waited.
  breakKeys.Restore();
  sigset_t none;
  sigemptyset(&none);
  // An empty mask leaves every signal unblocked for the new program.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  CloseOtherFilesOnExec();
  // A failed chdir skips exec, so errno reports the chdir failure.
  if (chdir(program.workingFolder.c_str()) == 0) execv(program.file.c_str(), argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(errorFd, &error, sizeof error);
  // _exit runs no atexit handlers and flushes no stdio buffers copied from the parent; the parent
  // never reads this status.
  _exit(127);
}

// The errno the child sent before exec failed; 0 when exec succeeded (the pipe closed).
int ReadChildError(int fd) {
  // read returns 0 once every write end is closed, which a successful exec does through
  // close-on-exec; a short read or error also yields 0.
  int error = 0;
  ssize_t n;
  do {
    n = read(fd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

void WaitForChild(pid_t pid) {
  int status = 0;
  // Retries only on EINTR; the status is collected to reap the child but never returned.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

// When /proc/self/exe cannot be read, ownFolder stays empty and FindProgram skips it.
ProgramPlaces DefaultProgramPlaces() {
  ProgramPlaces places;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) places.ownFolder = self.parent_path().string();
  if (const char* path = std::getenv("PATH")) {
    const std::string text = path;
    std::size_t start = 0;
    // Splits on ':' with the same `<=` loop as FindFolder; "a::b" gives "a" and "b", the empty
    // entry left out.
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find(':', start), text.size());
      if (end > start) places.searchPath.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
  return places;
}

FoundProgram FindProgram(const DosProgramPath& path, const ProgramPlaces& places) {
  const std::optional<std::string> folder = FindFolder(path.folder);
  if (!folder) return {kDosPathNotFound, {}, {}};
  // An empty DOS folder matches as "", which becomes the absolute current folder.
  const std::string workingFolder = Absolute(*folder);
  if (const auto file = FindInFolder(*folder, path.fileName)) {
    return {0, Absolute(*file), workingFolder};
  }
  // A path naming only a folder is not searched for elsewhere.
  if (path.fileName.empty()) return {kDosFileNotFound, {}, {}};
  const std::string stem = LowerCaseStem(path.fileName);
  std::vector<std::string> elsewhere;
  // ownFolder is tried only for bare names, ahead of PATH; these places need an executable file
  // and only the lower-case stem, so "EDIT.EXE" looks for "edit" in each.
  if (path.folder.empty() && !places.ownFolder.empty()) elsewhere.push_back(places.ownFolder);
  elsewhere.insert(elsewhere.end(), places.searchPath.begin(), places.searchPath.end());
  for (const std::string& place : elsewhere) {
    const std::string candidate = Join(place, stem);
    // The working folder stays the DOS folder even when the file comes from ownFolder or PATH.
    if (IsExecutableFile(candidate)) return {0, Absolute(candidate), workingFolder};
  }
  return {kDosFileNotFound, {}, {}};
}

int StartProgram(const FoundProgram& program, const std::vector<std::string>& args) {
  if (program.dosError != 0) return program.dosError;
  // argv[0] is the bare file name, not the full path.
  std::vector<std::string> words = {fs::path(program.file).filename().string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The char pointers point into `words`, which lives until the function returns, past fork and
  // exec.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::array<int, 2> errorPipe{};
  // Close-on-exec from creation, so the child's write end vanishes on a successful exec.
  if (pipe2(errorPipe.data(), O_CLOEXEC) != 0) return DosErrorFromErrno(errno);
  // Ignoring starts before fork, so the child can restore the saved settings; the destructor
  // restores them in the parent only after WaitForChild, or on the fork failure return.
  const BreakKeysIgnored breakKeys;
  const pid_t pid = fork();
  if (pid == 0) ExecChild(program, argv.data(), breakKeys, errorPipe[1]);
  // The parent closes its write end at once, or read would never see end-of-file.
  close(errorPipe[1]);
  if (pid < 0) {
    close(errorPipe[0]);
    return kDosNotEnoughMemory;
  }
  // Blocks until exec succeeds or the child writes its errno.
  const int childError = ReadChildError(errorPipe[0]);
  close(errorPipe[0]);
  WaitForChild(pid);
  return childError == 0 ? 0 : DosErrorFromErrno(childError);
}

}  // namespace kv::platform
