// What the wall clock, which goes on while the app is closed or in the background, pays to the buildings that
// earn by it.
#pragma once

#include "engine/base/event.h"
#include "engine/time/time.h"

namespace velmarin {

class Component;

// An income runs from a saved stamp of the moment up to which it has been paid. A stamp that lies ahead of a
// clock that was set back earns nothing until the clock passes it, and restamping never moves it back, so
// that setting the clock back and forward again pays nothing twice. The wall clock alone measures an
// absence; what is paid while the game runs is measured by the game's own running time, which no setting of
// the clock moves.
struct WallClock {
  // Never negative.
  static TimeSpan Since(DateTime stamp);
  // Paid up to now, for an absence.
  static void Restamp(DateTime& stamp);
  // Paid live up to `paidUpTo`, which the game's running time has measured from the stamp; or up to now when
  // now is later. While the clock stands behind the stamp, the stamp still moves on, so that once the clock
  // is put right, what was paid live is not paid again.
  static void Restamp(DateTime& stamp, DateTime paidUpTo);

  // Runs `catchUp` whenever the app comes back from the background while `owner` is enabled: a building makes
  // up for the time away as it does on being enabled, for neither game time nor its real-time waits went on
  // meanwhile.
  static void CatchUpOnReturn(Component& owner, Action catchUp);
};

// The moment that the game's running time has reached from a stamp, however the wall clock is set meanwhile:
// how far a span that is watched live has come.
class RunningClock {
 public:
  explicit RunningClock(DateTime from) : from_(from), since_(Time::Real()) {}
  DateTime Now() const { return from_ + FromSeconds(Time::Real() - since_); }

 private:
  DateTime from_;
  double since_;
};

}  // namespace velmarin
