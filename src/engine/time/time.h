// The three clocks: game time, real time and the wall clock.
#pragma once

#include "engine/time/date_time.h"

namespace velmarin {

// Game time is scaled and stands still in a pause; real time runs on.
enum class Clock { Game, Real };

class Time {
 public:
  // Seconds since launch, as of the start of this frame.
  static double Game();
  static double Real();
  static double Of(Clock clock) { return clock == Clock::Game ? Game() : Real(); }

  // The length of this frame in seconds. Both game-time steps are 0 while paused.
  static float Delta();
  static float SmoothDelta();
  static float RealDelta();
  static float DeltaOf(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }
  static int FrameCount();

  // A new scale holds from the next frame on.
  static float Scale();
  static void SetScale(float scale);

  // The device's local date and time, and the midnight that began its day.
  static DateTime Now();
  static DateTime Today() { return StartOfDay(Now()); }

  // For the App: sets the clocks to zero, and moves them to the next frame.
  static void Reset();
  static void BeginFrame();
};

}  // namespace velmarin
