// What the wall clock, which goes on while the app is closed or in the background, pays to the buildings that
// earn by it.
#pragma once

#include "engine/base/event.h"
#include "engine/time/time.h"

namespace velmarin {

class Component;

// An income runs from a saved stamp of when it was last paid. A stamp that lies ahead of a clock that was set
// back earns nothing until the clock passes it, and restamping never moves it back, so that setting the clock
// back and forward again pays nothing twice.
struct WallClock {
  // Never negative.
  static TimeSpan Since(DateTime stamp);
  static void Restamp(DateTime& stamp);

  // Runs `catchUp` whenever the app comes back from the background while `owner` is enabled: a building makes
  // up for the time away as it does on being enabled, for neither game time nor its real-time waits went on
  // meanwhile.
  static void CatchUpOnReturn(Component& owner, Action catchUp);
};

}  // namespace velmarin
