// kvtrack: real-time Moon, Sun and star tracking for EME operators.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/file_printer.h"
#include "platform/machine.h"
#include "platform/system_clock.h"
#include "platform/terminal/alsa_speaker.h"
#include "platform/terminal/terminal_frontend.h"
#include "shell/exit_handler.h"
#include "shell/kvtrack.h"

namespace {
// The exit code for a fault of the program itself, after the terminal is restored.
constexpr int kInternalErrorExitCode = 1;
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  kv::platform::SystemClock clock;
  kv::platform::FilePrinter printer;
  try {
    kv::platform::TerminalFrontend frontend;
    kv::platform::AlsaSpeaker speaker;
    kv::platform::Machine pc(frontend, clock, speaker, printer);
    int code = 0;
    try {
      code = kv::shell::RunKvtrack(pc, args);
    } catch (const std::exception& e) {
      code = kInternalErrorExitCode;
      kv::shell::ExitHandler(pc, code, std::string("internal error: ") + e.what(),
                             pc.screen.cursorShape);
    }
    pc.Shutdown();
    return code & 0xFF;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvtrack: %s\n", e.what());
    return kInternalErrorExitCode;
  }
}
