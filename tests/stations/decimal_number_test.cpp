/*
 * Checks that ReadDecimalNumber accepts only a whole string that is a plain decimal number, with
 * an optional sign, fraction and exponent, and returns nullopt for anything else.
 */
#include "stations/decimal_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kv::stations {
namespace {

TEST(DecimalNumber, ReadsWholeDecimalNumbersOnly) {
  struct Case {
    std::string text;
    std::optional<engine::Real> value;
  };
  // Spaces at either end, a comma, hex, INF, a lone sign or point, and an exponent with no digits
  // are all rejected.
  const std::vector<Case> cases = {
      {"42.5", 42.5L},       {"-18.07", -18.07L},    {"+3", 3.0L},
      {"5.", 5.0L},          {".5", 0.5L},           {"1E2", 100.0L},
      {"-2.5e-1", -0.25L},   {"", std::nullopt},     {"4.2.5", std::nullopt},
      {" 42", std::nullopt}, {"42 ", std::nullopt},  {"-", std::nullopt},
      {".", std::nullopt},   {"1E", std::nullopt},   {"0x10", std::nullopt},
      {"INF", std::nullopt}, {"42,5", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<engine::Real> value = ReadDecimalNumber(c.text);
    // ASSERT stops a case before the value is dereferenced when only one side holds a value.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value) {
      EXPECT_EQ(*value, *c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace kv::stations
