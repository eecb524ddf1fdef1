// What the wall clock, which goes on while the app is closed or in the background, pays to the buildings that
// earn by it.
#pragma once

#include "engine/time/time.h"

namespace velmarin {

// An income runs from a saved stamp of when it was last paid. A stamp that lies ahead of a clock that was set
// back earns nothing until the clock passes it, and restamping never moves it back, so that setting the clock
// back and forward again pays nothing twice.
struct WallClock {
  // Never negative.
  static TimeSpan Since(DateTime stamp);
  static void Restamp(DateTime& stamp);
};

}  // namespace velmarin
