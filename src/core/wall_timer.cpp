/*
 * Builds a timer, saving the start only when it had to be moved.
 */
#include "core/wall_timer.h"

namespace velmarin {

WallTimer WallTimer::Of(DateTime& start, TimeSpan length, void (*save)()) {
  if (const DateTime now = Time::Now(); start > now) {
    start = now;
    save();
  }
  return {start, length};
}

}  // namespace velmarin
