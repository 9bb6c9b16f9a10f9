/*
 * Starts a companion program on the real terminal. It builds the clock, printer, terminal front
 * end, speaker and machine, runs the body through RunCompanion and shuts the machine down. An
 * exception while setting up or shutting down becomes a message on stderr and the internal-error
 * code.
 */
#include "tools/common/companion_terminal.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/file_printer.h"
#include "platform/machine.h"
#include "platform/system_clock.h"
#include "platform/terminal/alsa_speaker.h"
#include "platform/terminal/terminal_frontend.h"

namespace kv::companion {

int RunOnTerminal(const std::string& programName, int argc, char** argv, const ProgramBody& body,
                  const ExitHandler& exitHandler) {
  // argv[0], the program's own name, stays in args.
  const std::vector<std::string> args(argv, argv + argc);
  platform::SystemClock clock;
  platform::FilePrinter printer;
  try {
    // Built inside the try, so a front end or speaker that fails to open is reported like any
    // other failure.
    platform::TerminalFrontend frontend(programName);
    platform::AlsaSpeaker speaker;
    platform::Machine pc(frontend, clock, speaker, printer);
    const int code = RunCompanion(pc, args, body, exitHandler);
    pc.Shutdown();
    // Only the low 8 bits reach the operating system, so the value is masked here.
    return code & 0xFF;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), e.what());
    return kInternalErrorExitCode;
  }
}

}  // namespace kv::companion
