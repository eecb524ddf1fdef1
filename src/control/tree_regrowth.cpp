/*
 * Turns passing time into regrown trees. The timer's rounds and the catch-up for time away both
 * end in TreeGrow, which serves each island with felled trees and then moves the stamp from which
 * the next catch-up measures. Bringing back a share of the current island's trees uses the same
 * helper but leaves the stamp alone, so it costs none of the time already earned.
 */
#include "control/tree_regrowth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/messages/global_message_event_manager.h"
#include "core/messages/messages.h"
#include "core/wall_clock.h"
#include "engine/base/log.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

// A newcomer's islands grow back at full speed for this many seconds of play.
constexpr int kNewcomerPlayTime = 1000;
// Levels 0 to 3 give no halving, 4 to 7 one, 8 to 11 two.
constexpr int kLevelsPerHalving = 4;
constexpr float kSlowestMultiply = 0.125f;
// The share of the timer's pace at which trees grow while the app is closed, and in the background.
constexpr double kClosedPace = 0.3;
constexpr double kBackgroundPace = 0.6;

// Takes the oldest ids off an island's felled list. If it is being played, they are seen to grow.
int Regrow(Vec3Int index, std::vector<int>& felled, float count) {
  // Rounding up keeps slow islands from standing still: a count of 0.25 still brings back one
  // tree. The clamp keeps the range below inside the list.
  const int taken = std::clamp<int>(ToCount(std::ceil(count)), 0, felled.size());
  if (const auto& island = Game().curIsland; island && island->mapIndex == index) {
    island->growTreeId.insert(island->growTreeId.end(), felled.begin(), felled.begin() + taken);
  }
  felled.erase(felled.begin(), felled.begin() + taken);
  return taken;
}

}  // namespace

// For a newcomer this is 1 below level 4 and 0.5 from there on. Later at least one halving
// applies: level 3 gives 0.5, level 9 gives 0.25, and level 12 reaches the floor of 0.125, where
// level 16 stays too.
float TreeRegrowth::GetTreeGrowSpeedMultiply(int mapLevel) {
  const int halvings = mapLevel / kLevelsPerHalving;
  if (GameDataManager::totalGamePlayData.playTime < kNewcomerPlayTime) return halvings > 0 ? 0.5f : 1;
  return std::max(std::ldexp(1.0f, -std::max(halvings, 1)), kSlowestMultiply);
}

void TreeRegrowth::TreeGrow(int growCount, TimeSpan paidLive) {
  auto& felledByIsland = GameDataManager::islandCutDownTreeDic;
  if (!felledByIsland.empty()) {
    for (auto& [index, felled] : felledByIsland) {
      const auto tile = GameDataManager::mapTileDataDic.find(index);
      // An island without tile data has no level to slow it, so it grows at the full count.
      const float multiply =
          tile == GameDataManager::mapTileDataDic.end() ? 1 : GetTreeGrowSpeedMultiply(tile->second.level);
      const int grown = Regrow(index, felled, multiply * growCount);
      Log::Info("({}, {}, {}) GrowTrees: {}", index.x, index.y, index.z, grown);
    }
    // Emptied islands are dropped only after the loop, since erasing inside it would invalidate
    // its iterator.
    std::erase_if(felledByIsland, [](const auto& entry) { return entry.second.empty(); });
    Game().SaveCutDownTreeDelay();
  }
  DateTime& stamp = GameDataManager::gameDateTime.lastTreeGrowTime;
  // Done even when nothing is felled; otherwise the next catch-up would credit that idle time to
  // trees felled later.
  WallClock::Restamp(stamp, stamp + paidLive);
  GameDataManager::SaveGameDateTime();
}

void TreeRegrowth::RegrowShareOfCurIsland(float share) {
  const auto found = GameDataManager::islandCutDownTreeDic.find(GameDataManager::lastStayIsland);
  if (found == GameDataManager::islandCutDownTreeDic.end()) return;
  // Half of five felled trees is 2.5, which brings back three.
  Regrow(found->first, found->second, share * found->second.size());
  Game().SaveCutDownTreeDelay();
}

void TreeRegrowth::RefreshCurIslandTrees() {
  if (!GameDataManager::islandCutDownTreeDic.contains(GameDataManager::lastStayIsland)) return;
  RegrowShareOfCurIsland(1);
  Ui().ShowFloatText("翠绿新生");
}

void TreeRegrowth::TreeAutoGrow() { Game().Start(TreeAutoGrowTimer()); }

// The round at the start pays for no time of its own.
Routine TreeRegrowth::TreeAutoGrowTimer() {
  const double period = treeGrowMinite * 60.0;
  for (TimeSpan paid{};; paid = FromSeconds(period)) {
    TreeGrow(ToCount(TreeGrowCountPerMinite()), paid);
    Log::Info("生长");
    if (GlobalMessageEventManager::instance)
      GlobalMessageEventManager::sendToReceivers(messages::kTreeAutoGrow);
    co_await RealSeconds(period);
  }
}

void TreeRegrowth::OfflineTreeGrow() { CatchUp(kClosedPace, "离线生长: "); }

void TreeRegrowth::BackstageTreeGrow() { CatchUp(kBackgroundPace, "后台生长: "); }

void TreeRegrowth::CatchUp(double pace, std::string_view logPrefix) {
  const double minutes = TotalMinutes(Time::Now() - GameDataManager::gameDateTime.lastTreeGrowTime);
  // After 100 minutes closed, at the default settings, this is 100 * 0.3 / 4 * 2 = 15 trees; in
  // the background it would be 30.
  const int count = ToCount(minutes * pace / treeGrowMinite * TreeGrowCountPerMinite());
  Log::Info("{}{}", logPrefix, count);
  // A clock that was set back makes the count negative, and nothing grows. Skipping the round also
  // leaves the stamp as it is, so an absence too short for one tree is not used up here.
  if (count > 0) TreeGrow(count);
}

}  // namespace velmarin
