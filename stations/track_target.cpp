/*
 * Maps the keys "1" to "6" to tracking targets through a fixed table, searched in order.
 */
#include "stations/track_target.h"

#include <array>

namespace kv::stations {

namespace {

struct TargetKey {
  char key;
  TargetBody body;
  std::string_view starName;  // empty: the name is left as it was
};

// The Sun's entry has no name, so choosing it keeps the last star's name in the target.
constexpr std::array<TargetKey, 6> kTargetKeys{{
    {'1', TargetBody::kSun, ""},
    {'2', TargetBody::kCassiopeia, "Cas"},
    {'3', TargetBody::kCygnus, "Cyg"},
    {'4', TargetBody::kSagittarius, "Sag"},
    {'5', TargetBody::kTaurus, "Tau"},
    {'6', TargetBody::kVirgo, "Vir"},
}};

}  // namespace

bool ChooseTarget(TrackTarget& target, char key) {
  for (const TargetKey& choice : kTargetKeys) {
    if (choice.key != key) continue;
    target.body = choice.body;
    // A star choice replaces the name; the Sun leaves it untouched.
    if (!choice.starName.empty()) target.starName = choice.starName;
    return true;
  }
  return false;
}

}  // namespace kv::stations
