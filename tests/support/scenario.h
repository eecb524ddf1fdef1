// A game that has been played up to where the robot answers the stick, and the moves that many tests share.
//
//   Scenario game(R"({"GameResources": {"allResources": {"0": 500}}})");
//   game.Visit(2, -2);
//   game.TapWhenReady("OpenMill");
#pragma once

#include <string>
#include <string_view>

#include "core/resources_type.h"
#include "support/harness.h"

namespace velmarin {

class Scenario : public Harness {
 public:
  // For a player who is past every first-time tip and arrow, unless `state` has a "Guide" of its own.
  explicit Scenario(std::string state = "{}", HarnessOptions options = {});
  // For a newcomer.
  struct FreshSave {};
  explicit Scenario(FreshSave, HarnessOptions options = {});

  // Through the logo and the loading bar.
  void WaitForIsland();
  void Reopen(double secondsClosed = 0);

  static int Stock(ResourcesType type);
  static Vec3 RobotPosition();
  Object& NearestTree() const;

  // By touch.
  // Closes the two tips that greet a newcomer.
  void PassWelcome();
  // Backs off and walks into it, once.
  void Ram(const Object& target);
  // Rams it until it falls.
  void Fell(Object& tree);
  // Taps the ad button, and waits out the video and the hand-over.
  void WatchVideo(std::string_view button);
  void CollectReward();

  // A shortcut: enters that island and waits out the loading bar.
  void Visit(int x, int z);
  // Another: sets the robot down in front of that site of the island, and lets it be noticed.
  void Approach(std::string_view site, float distance = 6.5f);
};

}  // namespace velmarin
