// What a playthrough must reach. Prints each milestone as it falls, beside the pace that is aimed at.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmarin {

class Milestones {
 public:
  // The game must be running.
  Milestones();

  // Clock time is play time and the time for which the app was closed.
  void Check(double playSeconds, double clockSeconds);
  // Those not reached, and those reached later than their aim.
  std::vector<std::string> Missed() const;

 private:
  struct Milestone {
    std::string name;
    std::function<bool()> isReached;
    // Both in seconds of play.
    std::optional<double> aim;
    std::optional<double> reachedAt;
  };

  std::vector<Milestone> all_;
};

}  // namespace velmarin
