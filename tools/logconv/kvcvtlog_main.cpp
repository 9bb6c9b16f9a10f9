// kvcvtlog: converts the contact log to its current layout or to PC-File+ 2.0 files.
#include "tools/common/companion_terminal.h"
#include "tools/common/error_exit_screen.h"
#include "tools/logconv/kvcvtlog.h"

int main(int argc, char** argv) {
  return kv::companion::RunOnTerminal("kvcvtlog", argc, argv, kv::logconv::RunKvcvtlog,
                                      kv::companion::CompanionExitHandler);
}
