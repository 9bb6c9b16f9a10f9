// kvtrack: real-time Moon, Sun and star tracking for EME operators.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_printer.h"
#include "platform/graphics/adapter.h"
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
  // The graphics adapter the map is drawn for (the PC's hardware, so not a setting of the
  // program): VGA unless KV_GRAPHICS_ADAPTER names another.
  kv::platform::graphics::Adapter adapter = kv::platform::graphics::Adapter::kVga;
  if (const char* name = std::getenv("KV_GRAPHICS_ADAPTER")) {
    const std::optional<kv::platform::graphics::Adapter> chosen =
        kv::platform::graphics::ParseAdapter(name);
    if (!chosen) {
      std::fprintf(stderr, "kvtrack: KV_GRAPHICS_ADAPTER must be vga, ega, cga or hercules\n");
      return kInternalErrorExitCode;
    }
    adapter = *chosen;
  }
  kv::platform::SystemClock clock;
  kv::platform::FilePrinter printer;
  try {
    kv::platform::TerminalFrontend frontend;
    kv::platform::AlsaSpeaker speaker;
    kv::platform::Machine pc(frontend, clock, speaker, printer);
    pc.graphics.SelectAdapter(adapter);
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
