/*
 * Builds on Harness to bring a game to the point where an island is loaded, and gives tests shared
 * moves from there. Both constructors end in WaitForIsland, as do Reopen and Visit, so a test can
 * act as soon as they return. Moves made by touch wait for their button or panel, and a wait or a
 * loop that gets nowhere is bounded or ends in a HarnessError.
 */
#include "support/scenario.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

HarnessOptions WithSeasonedPlayer(const std::string& state, HarnessOptions options) {
  auto json = nlohmann::json::parse(state);
  if (!json.contains("Guide")) {
    Guide guide;
    // The default Guide serves only to list the field names. Boolean fields are set to true, and
    // the others are left out of the JSON.
    Guide::Fields(guide, [&json]<class T>(const char* name, T&) {
      if constexpr (std::is_same_v<T, bool>) json["Guide"][name] = true;
    });
    // Not a boolean, so the loop above skips it and it is filled in by hand.
    json["Guide"]["resourcePanel"] = {ResourcesType::LevelUpPoint, ResourcesType::Egg,
                                      ResourcesType::Coconut};
  }
  options.state = json.dump();
  return options;
}

}  // namespace

Scenario::Scenario(std::string state, HarnessOptions options)
    : Scenario(FreshSave{}, WithSeasonedPlayer(state, std::move(options))) {}

Scenario::Scenario(FreshSave, HarnessOptions options) : Harness(std::move(options)) { WaitForIsland(); }

void Scenario::WaitForIsland() {
  // The instance is tested first, because there may be no game yet while it starts.
  WaitUntil("an island", [] { return GameControl::Instance && Game().isStart && !Game().isShowLoading; });
  Frames(1);
}

void Scenario::Reopen(double secondsClosed) {
  Restart(secondsClosed);
  WaitForIsland();
}

int Scenario::Stock(ResourcesType type) { return GameDataManager::gameResources[type]; }

Vec3 Scenario::RobotPosition() { return Game().playerRobot->object.Position(); }

Object& Scenario::NearestTree() const {
  std::vector<Object*> trees;
  Scene::ForEachActive([&trees](Object& object) {
    if (GameControl::IsTree(object)) trees.push_back(&object);
  });
  if (trees.empty()) throw HarnessError("no tree stands");
  return *std::ranges::min(trees, {},
                           [](const Object* tree) { return Distance(tree->Position(), RobotPosition()); });
}

void Scenario::PassWelcome() {
  // Parts of the two texts, in the order they appear. Each popup must be closed before the next is
  // awaited.
  for (const char* tip : {"收集资源，开拓地图", "友善值越高"}) {
    WaitUntil(tip, [&] { return ShowsText(tip); });
    TapWhenReady("Popup/CloseBtn");
  }
}

void Scenario::Ram(const Object& target) {
  constexpr float kRunUp = 4;
  const Vec3 goal = target.Position();
  const auto distance = [goal] { return Length(Flat(goal - RobotPosition())); };
  const auto walkWhile = [this](Vec3 toward, const std::function<bool()>& goesOn) {
    // Gives up after 600 frames, and stops when the game is paused, since the robot cannot move
    // then.
    for (int frame = 0; frame < 600 && goesOn() && Time::Scale() > 0; ++frame) WalkToward(toward);
  };
  // Almost on top of the target, the direction away from it means little, so any fixed one will
  // do.
  const Vec3 away = distance() > 0.1f ? Normalize(Flat(RobotPosition() - goal)) : kRight;
  // The aim lies 8 away but the walk stops at 4, so the robot does not slow down or arrive first.
  // One that is already 4 away skips this.
  walkWhile(goal + away * (2 * kRunUp), [&] { return distance() < kRunUp; });
  // A chest stops the robot short of its middle.
  float last = distance() + 1;
  // Ends within 1.2 of the middle, or once closer than 3 and gaining no more than 0.002 in a
  // frame. Going from 2.500 to 2.499 therefore counts as stopped, while slow progress farther out
  // does not.
  walkWhile(goal, [&] {
    const float before = std::exchange(last, distance());
    return last > 1.2f && (last > 3 || last < before - 0.002f);
  });
  Stick({});
}

void Scenario::Fell(Object& tree) {
  const Ref target(tree);
  // The reference is tested before each ram, as the tree may be gone or no longer count as one.
  // After 30 rams it is given up.
  for (int rams = 0; target && GameControl::IsTree(*target); ++rams) {
    if (rams == 30) throw HarnessError(fmt::format("{} does not fall", target->name));
    Ram(*target);
  }
}

void Scenario::WatchVideo(std::string_view button) {
  TapWhenReady(button);
  // The panel must be seen to open first. Waiting only for it to be hidden would succeed at once,
  // before the video had ended.
  WaitUntil("the video's end", [] { return Ui().netLoadingPanel->IsShown(); });
  WaitUntil("the video's reward", [] { return !Ui().netLoadingPanel->IsShown(); });
  Frames(2);
}

void Scenario::CollectReward() {
  TapWhenReady("Popup/GetButton");
  Frames(2);
}

void Scenario::Approach(std::string_view site, float distance) {
  // Reckoned in the site's own space, so the spot turns with the building.
  const Vec3 front = Game().curIsland->object.At(site).PointToWorld(-kForward * distance);
  Place({front.x, front.z});
  Wait(0.5);
}

void Scenario::Visit(int x, int z) {
  Enter({x, 0, z});
  WaitForIsland();
}

}  // namespace velmarin
