// What saving costs after a year of daily play.
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "bench.h"
#include "core/game_data_manager.h"
#include "engine/storage/key_value_file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace velmarin {
namespace {

constexpr int kDays = 365;
constexpr int kIslands = 12;
constexpr int kTreesOnAnIsland = 150;
constexpr int kRuns = 50;

// The syncs are timed, not skipped: without them the file system does the same work during the renames.
class TimedDisk final : public Disk {
 public:
  // Grows with each sync until the reader sets it back to 0, since one store may sync more than
  // once.
  double syncMilliseconds = 0;

  Result<> Sync(const Path& fileOrFolder) override {
    // Milliseconds returns only the time, so the result leaves the lambda through this variable.
    Result<> synced;
    syncMilliseconds += Milliseconds([&] { synced = Disk::Sync(fileOrFolder); });
    return synced;
  }
};

// Fills the static stores of GameDataManager directly, without playing. Call it once the App
// exists and before the state is read as JSON.
void FillLateGame() {
  using Store = GameDataManager;
  for (const auto& kind : MembersOf(ResourcesType{})) Store::gameResources.Set(kind.value, 123456);
  Store::gameResourcesRecord = Store::gameResources;
  // 365 consecutive keys. They only have to differ, as a repeated key would overwrite a day and
  // shrink the save.
  for (int day = 0; day < kDays; ++day) Store::everydayResourceRecord[20260000 + day] = Store::gameResources;
  std::vector<int> trees(kTreesOnAnIsland);
  // Numbers 0 to 149, the same list for each island.
  std::iota(trees.begin(), trees.end(), 0);
  for (int x = 0; x < kIslands; ++x) {
    const Vec3Int island{x, 0, 0};
    Store::mapTileDataDic[island] = {.index = island, .level = 20};
    Store::islandCutDownTreeDic[island] = trees;
    Store::offlineResDataDic[island] = {.resourcesTypes = {ResourcesType::Wood}, .countPearHours = {300}};
  }
}

const Bench kBench("save", [](Report& report) {
  const LogCapture quiet;
  // Declared before the app, so the folder outlives it.
  const TempFolder folder;
  const App app({.dataFolder = folder.Path()});
  FillLateGame();
  const std::string state = GameDataManager::StateAsJson();
  // A write that fails early would look fast, so failure ends the run here and in the store below.
  if (!GameDataManager::ReplaceState(state)) Log::Fatal("the late-game save cannot be written");

  // The same keys and values go to a second file, whose disk is the timed one. The game's own save
  // offers no such split.
  TimedDisk disk;
  KeyValueFile file(folder.Path(), "Timed", "password", disk);
  const Json keys = Json::parse(state);
  for (const auto& [key, value] : keys.items()) file.Set(key, value);
  const auto store = [&file] {
    if (!file.Store()) Log::Fatal("the late-game save cannot be written");
  };
  std::vector<double> apartFromSync(kRuns);
  for (double& time : apartFromSync) {
    const double total = Milliseconds(store);
    // Takes the sync time of this run and clears it for the next: 7 ms in total with 5.5 ms of
    // syncs leaves 1.5 ms.
    time = total - std::exchange(disk.syncMilliseconds, 0);
  }
  // Sorted, so that index 25 of the 50 is the median, the same one that Percentile would pick.
  std::ranges::sort(apartFromSync);

  report.Note("a save after a year of play", static_cast<double>(state.size()) / 1024, "KiB");
  report.AtMost("  writing it, apart from the disk's sync", apartFromSync[kRuns / 2], 2, "ms");
  // Unlike the row above, this times the game's own save function, syncs included.
  report.Note("  writing it, with the sync", MedianMilliseconds(kRuns, GameDataManager::SaveCacheToFile),
              "ms");
  report.Note("  its largest save operation, the resources",
              MedianMilliseconds(kRuns, GameDataManager::SaveGameResources), "ms");
});

}  // namespace
}  // namespace velmarin
