/*
 * Reads a terminal's answers to the picture query and picks a picture mode from them.
 * ParsePictureQueryReply walks the bytes once. A kitty graphics answer sets kitty when it carries
 * ";OK". A DA1 answer marks the reply complete and sets sixel when attribute 4 is listed. Every
 * other byte goes to otherBytes in its original order. ChoosePictureMode then prefers kitty, then
 * sixel, else symbols.
 */
#include "platform/terminal/picture_query.h"

#include <cctype>

namespace kv::platform {

std::optional<PictureMode> ParsePictureMode(std::string_view name) {
  if (name == "symbols") return PictureMode::kSymbols;
  if (name == "sixel") return PictureMode::kSixel;
  if (name == "kitty") return PictureMode::kKitty;
  return std::nullopt;
}

namespace {
// Whether the DA1 parameters ("62;4;22") hold the attribute 4.
bool HasAttributeFour(std::string_view params) {
  std::size_t start = 0;
  // The loop runs while start <= size so the last field is checked too: for "62;4" it compares
  // "62", then "4" and returns true.
  while (start <= params.size()) {
    std::size_t end = params.find(';', start);
    if (end == std::string_view::npos) end = params.size();
    if (params.substr(start, end - start) == "4") return true;
    start = end + 1;
  }
  return false;
}
}  // namespace

PictureQueryReply ParsePictureQueryReply(std::string_view bytes) {
  PictureQueryReply reply;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::string_view rest = bytes.substr(i);
    if (rest.starts_with("\x1b_G")) {  // a kitty graphics answer, up to ST
      const std::size_t end = rest.find("\x1b\\");
      // An answer cut off before its ST stops the scan, and the bytes from there on are neither
      // flagged nor passed on as other bytes.
      if (end == std::string_view::npos) break;
      if (rest.substr(0, end).find(";OK") != std::string_view::npos) reply.kitty = true;
      i += end + 2;
      continue;
    }
    if (rest.starts_with("\x1b[?")) {  // DA1: CSI ? params c
      std::size_t end = 3;
      while (end < rest.size() &&
             (std::isdigit(static_cast<unsigned char>(rest[end])) || rest[end] == ';')) {
        ++end;
      }
      if (end < rest.size() && rest[end] == 'c') {
        reply.sixel = HasAttributeFour(rest.substr(3, end - 3));
        reply.complete = true;
        i += end + 1;
        continue;
      }
    }
    // A CSI ? that does not end in c falls through to here, so its bytes are kept one at a time as
    // typed input.
    reply.otherBytes += bytes[i++];
  }
  return reply;
}

PictureMode ChoosePictureMode(const PictureQueryReply& reply) {
  if (reply.kitty) return PictureMode::kKitty;
  if (reply.sixel) return PictureMode::kSixel;
  return PictureMode::kSymbols;
}

}  // namespace kv::platform
