// A wait on the wall clock, which goes on while the app is closed.
#pragma once

#include <algorithm>
#include <string>

#include "core/game_tools.h"
#include "engine/time/time.h"

namespace velmarin {

// A clock that is set back makes the wait longer.
struct WallTimer {
  DateTime start;
  TimeSpan length;

  // Never negative.
  TimeSpan Remaining() const { return std::max(start + length - Time::Now(), TimeSpan::zero()); }
  bool IsOver() const { return Remaining() == TimeSpan::zero(); }
  // From 0 to 1.
  float Progress() const { return std::max(1 - TotalSeconds(Remaining()) / TotalSeconds(length), 0.0); }
  // "hh:mm:ss".
  std::string RemainingText() const { return GameTools::TimeSpanToString(Remaining(), true); }
};

}  // namespace velmarin
