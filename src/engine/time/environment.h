// Everything that makes one run differ from the next: the clocks and the source of entropy.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "engine/time/date_time.h"

namespace velmarin {

class Environment {
 public:
  virtual ~Environment() = default;

  // Seconds on a clock that never jumps.
  virtual double Steady() const = 0;
  virtual DateTime LocalTime() const = 0;
  virtual std::chrono::sys_time<TimeSpan> UniversalTime() const = 0;
  virtual void FillWithEntropy(std::span<std::uint8_t> bytes) = 0;

  // The device's own, unless the App was launched with another.
  static Environment& Current();
  static void Replace(Environment* environment);
};

}  // namespace velmarin
