#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv::platform {

// Run-time error codes of the old run time that our readers raise.
inline constexpr int kInvalidNumericFormat = 106;

// A value that could not be read: where, and what was expected there.
struct ReadError : std::runtime_error {
  ReadError(int line, std::string expected)
      : std::runtime_error("line " + std::to_string(line) + ": " + expected + " expected"),
        line(line),
        expected(std::move(expected)) {}
  int line;
  std::string expected;
};

// Reads a text file the way the old run time's Read and ReadLn do: texts take the
// characters of the current line up to their width, numbers skip blanks, tabs and line
// ends first, and each ReadLn skips the rest of the line. Lines end with CR LF or LF; a
// Ctrl+Z ends the file. At the end of the file a number reads as 0 and a text as empty.
class TextReader {
 public:
  explicit TextReader(std::string_view text);

  std::string ReadText(std::size_t width);
  std::int16_t ReadInteger();
  long double ReadReal();
  void ReadLn();
  bool Eof() const { return pos_ >= text_.size(); }
  // 1-based number of the line the reader stands in.
  int Line() const { return line_; }

 private:
  bool AtLineEnd() const;
  // Skips blanks, tabs and line ends, then takes up to 32 non-blank characters.
  std::string NumberToken();

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace kv::platform
