#pragma once

#include <string>
#include <string_view>

namespace kv::stations {

// What the tracking follows in place of the Moon.
enum class TargetBody { kMoon, kSun, kCassiopeia, kCygnus, kSagittarius, kTaurus, kVirgo };

// The tracked body and, for a radio star, its three-letter catalogue name. The name is
// kept when the Sun or the Moon is chosen afterwards.
struct TrackTarget {
  TargetBody body = TargetBody::kMoon;
  std::string starName;

  bool Sun() const { return body == TargetBody::kSun; }
  bool Star() const { return body != TargetBody::kMoon && body != TargetBody::kSun; }
  bool operator==(const TrackTarget&) const = default;
};

// "1" chooses the Sun, "2" to "6" a radio star with its name; false for any other key,
// which leaves the target alone.
bool ChooseTarget(TrackTarget& target, char key);

}  // namespace kv::stations
