/*
 * Gives parameterized tests the four graphics adapters, with a readable name for each case, so a
 * failing test's name shows its adapter.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/adapter.h"

namespace kv::testing {

// The type spelled out is what ::testing::Values returns for four arguments. It goes straight into
// INSTANTIATE_TEST_SUITE_P.
inline const ::testing::internal::ValueArray<
    platform::graphics::Adapter, platform::graphics::Adapter, platform::graphics::Adapter,
    platform::graphics::Adapter>
    kAllAdapters = ::testing::Values(
        platform::graphics::Adapter::kVga, platform::graphics::Adapter::kEga,
        platform::graphics::Adapter::kCga, platform::graphics::Adapter::kHercules);

// Names the cases of a test run for every adapter.
inline std::string AdapterName(const ::testing::TestParamInfo<platform::graphics::Adapter>& info) {
  switch (info.param) {
    case platform::graphics::Adapter::kVga:
      return "Vga";
    case platform::graphics::Adapter::kEga:
      return "Ega";
    case platform::graphics::Adapter::kCga:
      return "Cga";
    case platform::graphics::Adapter::kHercules:
      return "Hercules";
  }
  // Reached only by a value outside the four enumerators.
  return "Unknown";
}

}  // namespace kv::testing
