/*
 * Records which tasks are done and counts the day's play. The stock and the army are checked
 * against fixed goals, and an id that is reached goes into a saved list once; the task panel reads
 * that list to pay main tasks in order. CheckDailyTime is the clock: each second it counts play
 * time, tests the daily goals and looks for a new day, which clears the daily progress before new
 * tasks are set.
 */
#include "control/tasks.h"

#include <algorithm>
#include <array>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "ui/animated_button.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using enum ResourcesType;

struct StockTask {
  ResourcesType type;
  int count;
  int id;
};

constexpr auto kStockTasks = std::to_array<StockTask>({
    {Wood, 100, task::kWood},
    {Crop, 100, task::kCrop},
    {Plank, 100, task::kPlanks},
    {Egg, 20, task::kEggs},
    {Coconut, 20, task::kCoconuts},
});
constexpr std::array kSeaItems{Conch, Coral, Startfish};
constexpr int kSeaItemsToFind = 10;
constexpr int kSoldiersToRecruit = 100;

// A daily task's id is its place here. It is done at `target` times `unit`, and shown in those units.
struct DailyGoal {
  int DailyData::*counter;
  int target;
  int unit = 1;
};

// The saved ids point into this table, so a row moved or inserted would change which task they
// mean. Play time is done at 20 times 60 seconds.
constexpr auto kDailyGoals = std::to_array<DailyGoal>({
    {&DailyData::cutDownTreeCount, 100},
    {&DailyData::winBattleCount, 1},
    {&DailyData::playTime, 20, 60},
    {&DailyData::adsPlayCount, 5},
});
constexpr int kSecondsBetweenPlayTimeSaves = 10;

// The division rounds down: 1199 seconds give 19, and only 1200 give the 20 that is asked for.
int Progress(const DailyGoal& goal) { return GameDataManager::dailyData.*goal.counter / goal.unit; }

bool AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::count(ids, id) > 0) return false;
  ids.push_back(id);
  return true;
}

const Task* CurrentTask() {
  // As an unsigned number, a negative index becomes huge, so one comparison covers both ends.
  const std::size_t index = GameDataManager::curTaskIndex;
  return index < Tasks::taskConfig.tasks.size() ? &Tasks::taskConfig.tasks[index] : nullptr;
}

}  // namespace

bool Tasks::IsTaskDone(int id) { return std::ranges::count(GameDataManager::completedTask, id) > 0; }

void Tasks::TaskComplete(int id) {
  // The checks come here again while a goal stays met, so an id already listed ends without a
  // save.
  if (!AddOnce(GameDataManager::completedTask, id)) return;
  GameDataManager::SaveCompletedTask();
  if (CurrentTask() && CurrentTask()->id == id) MarkTaskButtonIfReady();
}

void Tasks::MarkTaskButtonIfReady() {
  if (CurrentTask() && IsTaskDone(CurrentTask()->id)) Game().AddRedPoint(*Ui().taskButton);
}

void Tasks::CheckStockTask(ResourcesType type) {
  if (std::ranges::count(kSeaItems, type) > 0) return CheckSeaItemTask();
  const auto goal = std::ranges::find(kStockTasks, type, &StockTask::type);
  // The stock held now is what counts, so it has to be updated before this call. Spending it later
  // does not undo the task.
  if (goal != kStockTasks.end() && GameDataManager::gameResources[type] >= goal->count)
    TaskComplete(goal->id);
}

void Tasks::CheckSeaItemTask() {
  int found = 0;
  for (const ResourcesType type : kSeaItems) found = AddCounts(found, GameDataManager::gameResources[type]);
  if (found >= kSeaItemsToFind) TaskComplete(task::kSeaItems);
}

void Tasks::CheckArmyTask() {
  int soldiers = 0;
  for (const auto [type, count] : GameDataManager::army) {
    // The order of the enum decides who counts as a soldier: types after Swordsman are left out.
    if (type <= HumanType::Swordsman) soldiers = AddCounts(soldiers, count);
  }
  if (soldiers >= kSoldiersToRecruit) TaskComplete(task::kArmy);
}

void Tasks::DailyTaskComplete(int id) {
  if (AddOnce(GameDataManager::completedDailyTask, id)) GameDataManager::SaveDailyTaskData();
}

std::string Tasks::GetDailyTaskProgress(int id) {
  if (id < 0 || id >= std::ssize(kDailyGoals)) return "? / ?";
  return fmt::format("{0} / {1}", Progress(kDailyGoals[id]), kDailyGoals[id].target);
}

void Tasks::CountStatistic(int DailyData::*today, int TotalGamePlayData::*total) {
  // One call raises the day's figure and the lifetime total alike. In 25 seconds of play time,
  // counted from 0, saves are asked for at 10 and 20 only.
  for (int* count : {&(GameDataManager::dailyData.*today), &(GameDataManager::totalGamePlayData.*total)}) {
    *count = AddCounts(*count, 1);
  }
  // Play time is counted every second, which is too often to ask for saves.
  if (today == &DailyData::playTime &&
      GameDataManager::dailyData.playTime % kSecondsBetweenPlayTimeSaves != 0)
    return;
  Game().SaveDailyDataDelay();
  Game().SaveTotalGameDataDelay();
}

Routine Tasks::CheckDailyTime() {
  for (;;) {
    CheckDayChange();
    // The second that spans midnight counts for the old day, and the next pass clears it.
    co_await Seconds(1);
    CountStatistic(&DailyData::playTime, &TotalGamePlayData::playTime);
    for (int id = 0; id < std::ssize(kDailyGoals); ++id) {
      if (Progress(kDailyGoals[id]) >= kDailyGoals[id].target) DailyTaskComplete(id);
    }
  }
}

void Tasks::CheckDayChange() {
  if (StartOfDay(GameDataManager::dailyData.today) == Time::Today()) return;
  GameDataManager::dailyData.Clear();
  // The ids have to go along with the index, or yesterday's would make the new tasks collectable
  // at once.
  GameDataManager::completedDailyTask.clear();
  GameDataManager::curDailyTaskIndex = 0;
  GameDataManager::SaveDailyTaskData();
  GameDataManager::SaveDailyData();
  GameDataManager::SaveGameResources();
  GameDataManager::SaveCacheToFile();
  SetDailyTasks();
}

}  // namespace velmarin
