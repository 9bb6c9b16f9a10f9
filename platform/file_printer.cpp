/*
 * Every call appends to the file; Ready appends nothing, so it only tests that the file opens for
 * writing.
 */
#include "platform/file_printer.h"

#include "platform/files.h"

namespace kv::platform {

bool FilePrinter::Ready() {
  return AppendFile(path_, "");
}

bool FilePrinter::Write(const std::string& text) {
  return AppendFile(path_, text);
}

}  // namespace kv::platform
