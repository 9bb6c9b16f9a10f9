#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/graphics_renderer.h"

namespace kv::platform {

// Asked once, at the first switch to graphics: does the terminal take kitty's pictures,
// then the primary device attributes (DA1), which every terminal answers and so ends the
// wait; attribute 4 there means sixel.
inline constexpr std::string_view kPictureQuery =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";

// "symbols", "sixel" or "kitty" (the operator's choice in KV_GRAPHICS_OUTPUT); nothing for
// anything else.
std::optional<PictureMode> ParsePictureMode(std::string_view name);

// What the terminal answered, taken out of the bytes read while waiting.
struct PictureQueryReply {
  bool complete = false;  // the DA1 answer has arrived
  bool kitty = false;
  bool sixel = false;
  std::string otherBytes;  // keys typed meanwhile, for the key decoder
};

PictureQueryReply ParsePictureQueryReply(std::string_view bytes);

// The best the answers allow: kitty, then sixel, else symbols.
PictureMode ChoosePictureMode(const PictureQueryReply& reply);

}  // namespace kv::platform
