// kvmkdir SOURCE OUTPUT: writes the station directory file built from a readable list.
#include <iostream>
#include <optional>
#include <string>

#include "platform/files.h"
#include "stations/directory_source.h"

int main(int argc, char** argv) {
  // Exit codes are 2 for a wrong argument count; 1 when the source cannot be read, the output
  // cannot be written or the source is rejected; and 0 on success.
  if (argc != 3) {
    std::cerr << "usage: kvmkdir SOURCE OUTPUT\n";
    return 2;
  }
  const std::optional<std::string> source = kv::platform::ReadFile(argv[1]);
  if (!source) {
    std::cerr << "kvmkdir: cannot read " << argv[1] << "\n";
    return 1;
  }
  try {
    // BuildDirectoryFile runs before WriteFile is called, so a rejected source leaves OUTPUT
    // unwritten.
    if (!kv::platform::WriteFile(argv[2], kv::stations::BuildDirectoryFile(*source))) {
      std::cerr << "kvmkdir: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const kv::stations::DirectorySourceError& error) {
    std::cerr << "kvmkdir: " << argv[1] << " " << error.what() << "\n";
    return 1;
  }
  return 0;
}
