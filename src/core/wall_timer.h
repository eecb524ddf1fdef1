// A wait on the wall clock, which goes on while the app is closed.
#pragma once

#include <algorithm>
#include <string>

#include "core/game_tools.h"
#include "engine/time/time.h"

namespace velmarin {

// A wait never lasts longer than its length: one whose start lies ahead of a clock that was set back counts
// from now.
struct WallTimer {
  DateTime start;
  TimeSpan length;

  // The wait that began at the saved `start`. A start ahead of the clock is moved to now and saved with
  // `save`, so that the wait keeps to its length from then on, and not only while it is read.
  static WallTimer Of(DateTime& start, TimeSpan length, void (*save)());

  // From 0 to the length.
  TimeSpan Remaining() const { return std::clamp(start + length - Time::Now(), TimeSpan::zero(), length); }
  bool IsOver() const { return Remaining() == TimeSpan::zero(); }
  // From 0 to 1.
  float Progress() const { return std::max(1 - TotalSeconds(Remaining()) / TotalSeconds(length), 0.0); }
  // "hh:mm:ss".
  std::string RemainingText() const { return GameTools::TimeSpanToString(Remaining(), true); }
};

}  // namespace velmarin
