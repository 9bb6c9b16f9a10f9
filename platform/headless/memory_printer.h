#pragma once

#include <string>

#include "platform/printer.h"

namespace kv::platform::headless {

// A printer that keeps what it was sent; a test can switch it off line.
class MemoryPrinter : public Printer {
 public:
  bool Ready() override { return ready; }
  bool Write(const std::string& text) override {
    if (!ready) return false;
    output += text;
    return true;
  }

  bool ready = true;
  std::string output;
};

}  // namespace kv::platform::headless
