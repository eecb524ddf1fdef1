/*
 * Keeps a list of conditions on the live save data and stamps each with the play time at which
 * Check first finds it true. Missed then compares the stamps with the aims. The conditions are
 * seen only when Check runs, so it must be called often: an island counts only while it is the
 * last one stayed on.
 */
#include "autoplayer/milestones.h"

#include <cstdio>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

using Store = GameDataManager;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

// Drops fractions and pads all but the hours: 3725.9 becomes 1:02:05.
std::string Hms(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

Milestones::Milestones() {
  const int tasks = static_cast<int>(Tasks::taskConfig.tasks.size());
  all_ = {
      {"first tree", [] { return Store::totalGamePlayData.cutDownTreeCount > 0; }, 15},
      {"first island level", [] { return Tasks::IsTaskDone(task::kIslandLevel1); }, 3 * kMinute},
      {"second island", [] { return Store::lastStayIsland != kBirthIsland; }, 6 * kMinute},
      {"player level 5", [] { return Store::playerData.level >= 5; }, kHour},
      {"a trade", [] { return Store::recycleData.hasRecycled; }},
      {"a finished tower floor", [] { return Store::bigTowerData.floorCount > 0; }},
  };
  // Tasks count from 1 here, so reward 3 falls once curTaskIndex is 3 or more. Only the last one
  // has an aim.
  for (int task = 1; task <= tasks; ++task) {
    all_.push_back({fmt::format("task reward {} of {}", task, tasks),
                    [task] { return Store::curTaskIndex >= task; },
                    task == tasks ? std::optional(5 * kHour) : std::nullopt});
  }
  for (const auto& island : Game().islandPrefabDic) {
    all_.push_back({"island " + island.second->islandName,
                    [index = island.first] { return Store::lastStayIsland == index; }});
  }
}

void Milestones::Check(double playSeconds, double clockSeconds) {
  for (Milestone& milestone : all_) {
    // A stamp is never taken back, even if the condition stops holding.
    if (milestone.reachedAt || !milestone.isReached()) continue;
    milestone.reachedAt = playSeconds;
    fmt::print("play {}  clock {:>8}  {}{}\n", Hms(playSeconds), Hms(clockSeconds), milestone.name,
               milestone.aim ? fmt::format(" (aim {})", Hms(*milestone.aim)) : "");
    // Output to a pipe or file is buffered, and would otherwise show up long after the event.
    std::fflush(stdout);
  }
}

std::vector<std::string> Milestones::Missed() const {
  std::vector<std::string> missed;
  for (const Milestone& milestone : all_) {
    if (!milestone.reachedAt) {
      missed.push_back("not reached: " + milestone.name);
    } else if (milestone.aim && *milestone.reachedAt > *milestone.aim) {
      missed.push_back("later than its aim: " + milestone.name);
    }
  }
  return missed;
}

}  // namespace velmarin
