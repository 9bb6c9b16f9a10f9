// kvshwskd: shows the two-station schedule list "SCHED.SKD" in time order.
#include "tools/common/companion_terminal.h"
#include "tools/viewer/kvshwskd.h"

int main(int argc, char** argv) {
  return kv::companion::RunOnTerminal("kvshwskd", argc, argv, kv::viewer::RunKvshwskd,
                                      kv::viewer::KvshwskdExitHandler);
}
