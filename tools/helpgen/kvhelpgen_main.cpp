// kvhelpgen HELP_SOURCE PAGE_FOLDER OUTPUT_FOLDER: builds the help files kvtrack ships,
// "KV3_HELP.HLP" and "KV_HELP.PG1".."KV_HELP.PG7", from their readable sources.
#include <iostream>
#include <optional>
#include <string>

#include "platform/files.h"
#include "screen/help_file.h"
#include "screen/key_help.h"
#include "tools/helpgen/help_source.h"
#include "tools/helpgen/page_source.h"

namespace {

// An unreadable file is reported on stderr, and no text is returned.
std::optional<std::string> Read(const std::string& path) {
  std::optional<std::string> text = kv::platform::ReadFile(path);
  if (!text) std::cerr << "kvhelpgen: cannot read " << path << "\n";
  return text;
}

bool Write(const std::string& path, std::string_view data) {
  if (kv::platform::WriteFile(path, data)) return true;
  std::cerr << "kvhelpgen: cannot write " << path << "\n";
  return false;
}

// Builds one file from its source; false (with the reason told) when it cannot.
template <typename Build>
bool Generate(const std::string& sourcePath, const std::string& outputPath, Build build) {
  const std::optional<std::string> source = Read(sourcePath);
  if (!source) return false;
  try {
    // SourceErrors are reported as path:line: message. Write failures report themselves; other
    // exceptions are not caught here.
    return Write(outputPath, build(*source));
  } catch (const kv::helpgen::SourceError& error) {
    std::cerr << sourcePath << ":" << error.line << ": " << error.what() << "\n";
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kvhelpgen HELP_SOURCE PAGE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string pages = argv[2];
  // The output folder and each file name are joined with "/".
  const std::string output = std::string(argv[3]) + "/";
  bool ok = Generate(argv[1], output + std::string(kv::screen::kHelpFileName),
                     [](std::string_view s) { return kv::helpgen::BuildHelpFile(s); });
  for (int page = 1; page <= kv::screen::kKeyHelpPages; ++page) {
    const std::string source = pages + "/kv_help_pg" + std::to_string(page) + ".txt";
    // Generate is called before the && test, so every page is still built after an earlier file
    // has failed.
    ok = Generate(source, output + kv::screen::KeyPageFileName(page),
                  [](std::string_view s) {
                    // The page's ScreenBytes are copied into a string so that Write can store
                    // them.
                    const kv::platform::ScreenBytes bytes = kv::helpgen::BuildKeyPage(s);
                    return std::string(bytes.begin(), bytes.end());
                  }) &&
         ok;
  }
  // Returns 1 when any file failed; 2 is kept for wrong usage.
  return ok ? 0 : 1;
}
