// A key press to its bytes at the terminal device: the real kvtrack on a pseudo-terminal in
// a demo folder, the time from writing a time key (S, then s, stepping the displayed second)
// until the first bytes of the changed screen come back. Each key is sent well away from
// the clock's own once-a-second update, so that only the key's frame is timed.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Reads what has come within `timeoutMs`; the number of bytes read, -1 when the
// terminal is gone.
long ReadSome(int master, int timeoutMs, std::string* into = nullptr) {
  pollfd fd{master, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) <= 0) return 0;
  char buffer[65536];
  const ssize_t n = read(master, buffer, sizeof buffer);
  if (n > 0 && into != nullptr) into->append(buffer, static_cast<std::size_t>(n));
  return n > 0 ? n : -1;
}

// Waits for the next output (the clock's update each second), then for quiet.
bool SettleAfterTick(int master) {
  const auto end = Clock::now() + std::chrono::seconds(3);
  while (ReadSome(master, 10) == 0) {
    if (Clock::now() > end) return false;
  }
  while (ReadSome(master, 30) > 0) {
  }
  return true;
}

void BM_KeyToTerminalBytes(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvbench-keys-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const char* name : {"KV_CFG.DAT", "KV3_DIR.DAT"}) {
    std::filesystem::copy_file(std::filesystem::path(KV_SOURCE_DIR) / "data/demo" / name,
                               folder / name, std::filesystem::copy_options::overwrite_existing);
  }
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    execl(KV_KVTRACK_PATH, "kvtrack", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string screen;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (screen.find("KV v 3.06") == std::string::npos && Clock::now() < end) {
    if (ReadSome(master, 50, &screen) < 0) break;
  }
  if (screen.find("KV v 3.06") == std::string::npos) {
    state.SkipWithError("kvtrack did not show its main screen");
  }
  bool up = true;
  for (auto _ : state) {
    if (!SettleAfterTick(master)) {
      state.SkipWithError("kvtrack stopped updating its clock");
      break;
    }
    const auto sent = Clock::now();
    if (write(master, up ? "S" : "s", 1) != 1) {
      state.SkipWithError("the terminal is gone");
      break;
    }
    while (ReadSome(master, 1000) == 0) {
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - sent).count());
    up = !up;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  close(master);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeyToTerminalBytes)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
