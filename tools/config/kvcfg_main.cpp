// kvcfg: the configuration program; writes "KV_CFG.DAT" for kvtrack.
#include "tools/common/companion_terminal.h"
#include "tools/config/kvcfg.h"

int main(int argc, char** argv) {
  return kv::companion::RunOnTerminal("kvcfg", argc, argv, kv::config::RunKvcfg,
                                      kv::config::KvcfgExitHandler);
}
