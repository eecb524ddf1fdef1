/*
 * Measures time away from saved stamps and moves those stamps only forward, by taking the latest
 * candidate.
 */
#include "core/wall_clock.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/scene/component.h"

namespace velmarin {

TimeSpan WallClock::Since(DateTime stamp) { return std::max(Time::Now() - stamp, TimeSpan::zero()); }

void WallClock::Restamp(DateTime& stamp) { stamp = std::max(stamp, Time::Now()); }

void WallClock::Restamp(DateTime& stamp, DateTime paidUpTo) {
  // With the stamp at 10:00, the clock at 9:00 and pay up to 10:05, the stamp becomes 10:05.
  stamp = std::max({stamp, paidUpTo, Time::Now()});
}

void WallClock::CatchUpOnReturn(Component& owner, Action catchUp) {
  App::onPause.Listen(owner, [&owner, catchUp = std::move(catchUp)](bool isPaused) {
    if (!isPaused && owner.IsRunning()) catchUp();
  });
}

}  // namespace velmarin
