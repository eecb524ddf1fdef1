// All that the autoplayer can do to the game: touch the screen, and close the app for a while.
// A move that does not come off throws a HarnessError.
#pragma once

#include <functional>
#include <string_view>

#include "autoplayer/milestones.h"
#include "autoplayer/path_finder.h"
#include "support/scenario.h"

namespace velmarin {

// Ends the run: no retry can mend it.
struct OutOfTime : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The base is private, which puts its shortcuts and videos out of reach.
class Hands : private Scenario {
 public:
  using Condition = std::function<bool()>;

  explicit Hands(std::int64_t seed);

  using Scenario::All;
  using Scenario::CanPress;
  using Scenario::First;
  using Scenario::LoggedErrors;
  using Scenario::RobotPosition;
  using Scenario::Shows;
  using Scenario::Stock;
  using Scenario::Wait;
  using Scenario::WaitUntil;

  std::vector<std::string> MissedMilestones() const { return milestones_.Missed(); }
  static Vec3Int Here();
  static Object& Site(std::string_view name);

  // Closes every popup and panel, until the robot answers the stick.
  void Dismiss();
  // Closes any popup that is in its way first.
  void Tap(std::string_view widget);
  void Hold(std::string_view widget, double seconds);
  // Stands by, until the condition holds or the time is up.
  void Idle(double seconds, const Condition& isDone = {});
  // The game then starts on the home island.
  void CloseApp(double seconds);

  // By the map, unless the robot is there.
  void Travel(Vec3Int island);
  bool CanReach(const Object& target) const;
  // As near as it can get, or until the condition holds.
  void Approach(const Object& target, float reach, const Condition& isDone = {});
  // Walks up to something, which may be moving, until it offers that button.
  void WalkUpTo(const Object& target, std::string_view button);
  void Use(const Object& target, std::string_view button);
  // Walks into it again and again, while the condition holds. False if that has not helped.
  bool RamWhile(const Object& target, const Condition& goesOn);

 private:
  void KeepTime();
  void Arrive();
  bool IsFree() const;
  bool CloseFrontPopup(const Object* spared);
  // In a straight line. False if something stops the robot.
  bool Steer(Vec2 goal, float reach, const Condition& isDone);

  PathFinder paths_;
  Milestones milestones_;
  DateTime start_ = Time::Now();
  double secondsClosed_ = 0;
};

}  // namespace velmarin
