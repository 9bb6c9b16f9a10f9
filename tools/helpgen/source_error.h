#pragma once

#include <stdexcept>
#include <string>

namespace kv::helpgen {

// A help source that cannot become a shipped file: where, and what is wrong there.
struct SourceError : std::runtime_error {
  SourceError(int line, const std::string& problem) : std::runtime_error(problem), line(line) {}
  int line;
};

}  // namespace kv::helpgen
