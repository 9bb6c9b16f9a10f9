#pragma once

#include <string_view>

namespace kv::platform::graphics {

// The text of the Hershey Roman Simplex font file (rowmans.jhf of the hershey-fonts-data
// package), compiled in by the build so that the program needs no font file at run time.
std::string_view RomanSimplexJhf();

}  // namespace kv::platform::graphics
