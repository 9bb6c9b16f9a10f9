#pragma once

#include <string>

namespace kv::platform {

// The first parallel printer as a text device.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual bool Ready() = 0;
  // Writes text as it stands (callers add CR LF and form feeds); false on failure.
  virtual bool Write(const std::string& text) = 0;
};

}  // namespace kv::platform
