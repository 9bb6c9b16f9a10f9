#pragma once

#include <string>

#include "platform/printer.h"

namespace kv::platform {

// The printer as a text file appended to ("LPT1.TXT" in the current directory); it is
// ready while that file can be written.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path = "LPT1.TXT") : path_(std::move(path)) {}
  bool Ready() override;
  bool Write(const std::string& text) override;

 private:
  std::string path_;
};

}  // namespace kv::platform
