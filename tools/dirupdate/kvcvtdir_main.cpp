// kvcvtdir: builds or updates the station directory from the station list "EME.DTA".
#include "tools/common/companion_terminal.h"
#include "tools/common/error_exit_screen.h"
#include "tools/dirupdate/kvcvtdir.h"

int main(int argc, char** argv) {
  return kv::companion::RunOnTerminal("kvcvtdir", argc, argv, kv::dirupdate::RunKvcvtdir,
                                      kv::companion::CompanionExitHandler);
}
