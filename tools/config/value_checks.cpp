/*
 * Checks and parses the texts of the form's entries. Each Check function returns a Problem holding
 * a message for the operator, or none when the text is acceptable. ReadWhole and ReadDecimal share
 * ReadAlone, which reads a single word with the platform text reader, and the numeric checks add
 * an inclusive range. ReadPosition splits a position into degrees, minutes and seconds with a sign
 * from a hemisphere letter or a leading sign, and PositionText writes it back in the fixed form
 * the entries show.
 */
#include "tools/config/value_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/text_reader.h"

namespace kv::config {

namespace {

// Space through tilde, codes 32 to 126.
bool IsPrintable(char c) {
  return static_cast<unsigned char>(c) >= ' ' && static_cast<unsigned char>(c) < 127;
}

bool InRange(char c, char low, char high) {
  return c >= low && c <= high;
}

// Splits on spaces and tabs, so runs of blanks and leading or trailing blanks produce no empty
// words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// An empty text does not count as all digits, so an empty word is refused.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Reads the text as one number token with the configuration reader itself, so that a
// value accepted here is one kvtrack can read.
template <typename Read>
auto ReadAlone(std::string_view text, Read read)
    -> std::optional<decltype(read(std::declval<platform::TextReader&>()))> {
  const std::vector<std::string> words = Words(text);
  // Anything other than one word is refused: "12 3" and an empty text give nothing, while " 42 "
  // reads as 42.
  if (words.size() != 1) return std::nullopt;
  try {
    platform::TextReader in(words[0]);
    return read(in);
  } catch (const platform::ReadError&) {
    return std::nullopt;
  }
}

std::string RangeText(engine::Real value) {
  char buffer[32];
  // %.10Lg drops trailing zeros, so 2.5 prints as 2.5 and 90 as 90.
  std::snprintf(buffer, sizeof buffer, "%.10Lg", value);
  return buffer;
}

}  // namespace

Problem CheckCall(std::string_view text) {
  if (text.empty()) return "The call is needed: it names the station and its schedule file.";
  // isalnum takes letters of either case; the form capitalizes the call as it is typed.
  if (!std::all_of(text.begin(), text.end(),
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
    return "Letters and digits only: the call names the schedule file (CALL.SKD).";
  }
  return std::nullopt;
}

Problem CheckGrid(std::string_view text) {
  // Only capitals pass: two field letters A to R, two digits, then an optional subsquare pair A to
  // X. FN42 and FN42LI pass; FN42L, with five characters, fails the subsquare test.
  const bool square = text.size() >= 4 && InRange(text[0], 'A', 'R') &&
                      InRange(text[1], 'A', 'R') && InRange(text[2], '0', '9') &&
                      InRange(text[3], '0', '9');
  const bool subsquare = text.size() == 4 || (text.size() == 6 && InRange(text[4], 'A', 'X') &&
                                              InRange(text[5], 'A', 'X'));
  if (square && subsquare) return std::nullopt;
  return "A grid square of 4 or 6 characters, such as FN42 or FN42LI.";
}

Problem CheckPrintable(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), IsPrintable)) return std::nullopt;
  return "Printable characters only.";
}

Problem CheckProgram(std::string_view text) {
  if (CheckPrintable(text)) return CheckPrintable(text);
  // A text of blanks only is refused, while an empty text is accepted as no program.
  if (Words(text).empty()) {
    return text.empty() ? Problem() : Problem("Leave it empty, or name a program.");
  }
  // The search is case-sensitive and matches the extension anywhere in the text.
  if (text.find(".EXE") != std::string_view::npos || text.find(".COM") != std::string_view::npos) {
    return std::nullopt;
  }
  return "Name the program with .EXE or .COM in capitals (kvtrack starts only those).";
}

std::optional<int> ReadWhole(std::string_view text) {
  return ReadAlone(text,
                   [](platform::TextReader& in) { return static_cast<int>(in.ReadInteger()); });
}

Problem CheckWhole(std::string_view text, int lowest, int highest) {
  const std::optional<int> value = ReadWhole(text);
  // Both ends of the range are included.
  if (value && *value >= lowest && *value <= highest) return std::nullopt;
  return "A whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ".";
}

std::optional<engine::Real> ReadDecimal(std::string_view text) {
  return ReadAlone(text, [](platform::TextReader& in) { return in.ReadReal(); });
}

Problem CheckDecimal(std::string_view text, engine::Real lowest, engine::Real highest) {
  const std::optional<engine::Real> value = ReadDecimal(text);
  if (value && *value >= lowest && *value <= highest) return std::nullopt;
  return "A number from " + RangeText(lowest) + " to " + RangeText(highest) + ".";
}

PositionRead ReadPosition(std::string_view text, bool latitude) {
  const char positive = latitude ? 'N' : 'W';
  const char negative = latitude ? 'S' : 'E';
  const int limit = latitude ? 90 : 180;
  const std::string usage = latitude ? "Degrees, minutes, seconds and N or S: 42 21 00 N."
                                     : "Degrees, minutes, seconds and W or E: 071 03 00 W.";
  std::vector<std::string> words = Words(text);
  // A hemisphere letter, alone or after the last number.
  int sign = 0;
  // For "071 03 00W" the last word ends in W, so sign becomes 1 and the word becomes "00"; for "42
  // 21 00 N" the lone N leaves an empty word, which is dropped.
  if (!words.empty()) {
    std::string& last = words.back();
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(last.back())));
    if (letter == positive || letter == negative) {
      sign = letter == positive ? 1 : -1;
      last.pop_back();
      if (last.empty()) words.pop_back();
    }
  }
  // At most three numbers; missing minutes or seconds count as 0.
  if (words.empty() || words.size() > 3) return {{}, usage};
  std::string degrees = words[0];
  // Every word is non-empty, so degrees[0] exists; a leading sign together with a hemisphere
  // letter is refused.
  if (degrees[0] == '-' || degrees[0] == '+') {
    if (sign != 0) return {{}, "Give either a sign or a hemisphere letter, not both."};
    sign = degrees[0] == '-' ? -1 : 1;
    degrees.erase(0, 1);
  }
  words[0] = degrees;
  int values[3] = {0, 0, 0};
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Each part must be one to three digits, which also refuses a sign left on its own or a second
    // sign.
    if (!AllDigits(words[i]) || words[i].size() > 3) return {{}, usage};
    values[i] = std::stoi(words[i]);
  }
  if (values[1] > 59 || values[2] > 59) return {{}, "Minutes and seconds go from 0 to 59."};
  // Compared in seconds, so the limit itself passes and anything beyond it fails: 90 00 00 N is
  // taken, 90 00 01 N is not.
  if (values[0] * 3600 + values[1] * 60 + values[2] > limit * 3600) {
    return {{},
            latitude ? "A latitude goes up to 90 degrees." : "A longitude goes up to 180 degrees."};
  }
  if (values[0] == 0 && (values[1] != 0 || values[2] != 0)) {
    return {{}, "At 0 degrees kvtrack ignores minutes and seconds: use 0 0 0 or 1 degree."};
  }
  // No sign and no letter counts as positive, that is N or W; only degrees carry the sign.
  return {{(sign < 0 ? -1 : 1) * values[0], values[1], values[2]}, std::nullopt};
}

std::string PositionText(const Dms& dms, bool latitude) {
  // Degrees are zero-padded to two digits for latitude and three for longitude: degrees -71,
  // minutes 3, seconds 0 as a longitude give "071 03 00 E".
  const char hemisphere = dms.degrees < 0 ? (latitude ? 'S' : 'E') : (latitude ? 'N' : 'W');
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, latitude ? "%02d %02d %02d %c" : "%03d %02d %02d %c",
                std::abs(dms.degrees), std::abs(dms.minutes), std::abs(dms.seconds), hemisphere);
  return buffer;
}

}  // namespace kv::config
