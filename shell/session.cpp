#include "shell/session.h"

namespace kv::shell {

void ResetSession(Session& session) {
  session.station1.call = session.config.ownCall;
  session.station1.grid = session.config.ownGrid;
  session.defaultStation1 = session.station1;
  session.station2.active = false;
  session.station2.fromDirectory = false;
  session.target = stations::TrackTarget{};
  session.flags = SessionFlags{};
  // The hours offset is set directly here; start-up rebuilds it hour by hour afterwards.
  session.clockOffset = engine::ClockOffset{};
  session.clockOffset.hours = static_cast<std::int16_t>(session.config.utcOffset);
  session.liveClock = true;
  session.sequence.alerts = false;
  session.sequenceState.period = -1;
  session.upcomingSked = skeds::UpcomingSkedState{};
}

}  // namespace kv::shell
