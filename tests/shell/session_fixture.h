#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace kv::shell::test {

// The demo folder's directory, as the shell tests use it.
inline std::string SampleDirectory() {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/demo/KV3_DIR.DAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A configuration for QQ1EME at 42 N 71 W on the band, audio and sked alerts on, UTC offset 0.
inline std::string Configuration(int band) {
  std::string text = "QQ1EME\r\nFN42\r\n60\r\n" + std::to_string(band) +
                     "\r\n100\r\n42 0 0 71 0 0\r\n700\r\n20\r\nOn\r\nOn\r\nColor\r\n0\r\nAll\r\n"
                     "10\r\n1\r\n3\r\n";
  for (int i = 0; i < 20; ++i) text += "\r\n";
  return text;
}

}  // namespace kv::shell::test
