#pragma once

#include <string>

#include "platform/graphics/graphics_driver.h"

namespace kv::platform::graphics {

// Writes the graphics screen as it is shown (background colour included) to a PNG file
// of 4-bit palette pixels. False when the file cannot be written; no partial file stays.
bool WritePng(const std::string& path, const GraphicsDriver& driver);

}  // namespace kv::platform::graphics
