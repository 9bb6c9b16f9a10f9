#include "engine/quality_word.h"

#include <array>
#include <cmath>

namespace kv::engine {

namespace {

struct Rating {
  Real below;
  std::string_view word;
};

// Best first: the first bound the value is under names it.
constexpr std::array<Rating, 7> kRatings{{
    {0.25L, "EXCELLENT"},
    {0.75L, "VERY GOOD"},
    {1.5L, "GOOD"},
    {3, "FAIR"},
    {4.5L, "POOR"},
    {10, "VERY POOR"},
    {26, "TERRIBLE"},
}};

}  // namespace

std::string_view QualityWord(Real maxNr) {
  const Real m = std::fabs(maxNr);
  for (const Rating& rating : kRatings) {
    if (m < rating.below) return rating.word;
  }
  return {};
}

}  // namespace kv::engine
