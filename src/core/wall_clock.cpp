#include "core/wall_clock.h"

#include <algorithm>

namespace velmarin {

TimeSpan WallClock::Since(DateTime stamp) { return std::max(Time::Now() - stamp, TimeSpan::zero()); }

void WallClock::Restamp(DateTime& stamp) { stamp = std::max(stamp, Time::Now()); }

}  // namespace velmarin
