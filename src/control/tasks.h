// The chain of main tasks, the day's tasks, and the tick that counts play time and notices midnight.
#pragma once

#include <string>
#include <vector>

#include "control/task_ids.h"
#include "core/config/task_config.h"
#include "core/records/statistics.h"
#include "core/resources_type.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {

// Tasks are done in any order, but their rewards are collected in the order of their list.
class Tasks {
 public:
  static inline auto& taskConfig = PerRun<TaskConfig>();
  static inline auto& dailyTaskConfig = PerRun<TaskConfig>();
  std::vector<Task> dailyTasks;

  // Marking a task that is already done changes nothing.
  void TaskComplete(int id);
  void DailyTaskComplete(int id);
  static bool IsTaskDone(int id);
  // These complete the task that asks for a stock of that kind, or for an army, if it is met now.
  void CheckStockTask(ResourcesType type);
  void CheckArmyTask();
  // Counts one more of something, for today and for good.
  void CountStatistic(int DailyData::*today, int TotalGamePlayData::*total);

  // Each call opens a panel of its own.
  void ShowTask();
  void ShowDailyTask();
  void RefreshTaskPanel(Object& panel) const;
  void RefreshDailyTaskPanel(Object& panel) const;
  static std::string GetDailyTaskProgress(int id);
  void GetTaskCompleteReward(int multiply, Action onCompleted);

 protected:
  void SetDailyTasks() { dailyTasks = dailyTaskConfig.tasks; }
  Routine CheckDailyTime();
  void CheckSeaItemTask();
  void MarkTaskButtonIfReady();

 private:
  struct List;

  List MainList() const;
  List DailyList() const;
  void OpenPanel(const List& list, Action onClosed);
  void CheckDayChange();
};

}  // namespace velmarin
