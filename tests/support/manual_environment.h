// Clocks that move only when told to, and entropy from a seed: the same commands give the same game.
#pragma once

#include "engine/math/random.h"
#include "engine/time/environment.h"

namespace velmarin {

class ManualEnvironment final : public Environment {
 public:
  static constexpr DateTime kDefaultClock =
      std::chrono::local_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(9);

  explicit ManualEnvironment(DateTime clock = kDefaultClock, std::int64_t seed = 1)
      : launchClock_(clock), entropy_(seed) {}

  void Pass(double seconds) { steady_ += seconds; }
  void MoveWallClock(double seconds) { launchClock_ += FromSeconds(seconds); }

  double Steady() const override { return steady_; }
  DateTime LocalTime() const override { return launchClock_ + FromSeconds(steady_); }
  std::chrono::sys_time<TimeSpan> UniversalTime() const override {
    return std::chrono::sys_time<TimeSpan>(LocalTime().time_since_epoch());
  }
  void FillWithEntropy(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = entropy_.Next();
  }

 private:
  DateTime launchClock_;
  RandomStream entropy_;
  double steady_ = 0;
};

}  // namespace velmarin
