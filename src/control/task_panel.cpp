// The half of Tasks that shows a list's current task and pays its reward.
#include <algorithm>
#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/ui_manager.h"

namespace velmarin {

// What differs between the main chain and the day's tasks.
struct Tasks::List {
  bool isDaily;
  // The two lists and the index are references, so a copy held by a callback still sees and moves
  // the live data.
  const std::vector<Task>& tasks;
  const std::vector<int>& doneIds;
  int& index;
  void (*save)();

  // Once the last task is collected, index equals the size, and there is no current task.
  const Task* Current() const { return index >= 0 && index < std::ssize(tasks) ? &tasks[index] : nullptr; }
  // doneIds can hold tasks whose turn has not come; they become collectable when index reaches
  // them.
  bool CanCollect() const { return Current() && std::ranges::count(doneIds, Current()->id) > 0; }
  void Fill(Object& panel) const;
  void Collect(Object& panel) const;
};

void Tasks::List::Fill(Object& panel) const {
  const std::string name = GameTools::GetTranslation(isDaily ? "每日任务" : "任务");
  std::string& title = panel.At<Label>("Popup/TaskTitle").text;
  std::string& des = panel.At<Label>("Popup/TaskDes").text;
  const Task* task = Current();
  panel.At<Label>("Popup/Title").text = name;
  // With 17 tasks, index 2 reads 3 / 17. When all are collected it reads 17 / 17, not 18.
  panel.At<Label>("Popup/TaskIndex").text =
      fmt::format("{0}: {1} / {2}", name, task ? index + 1 : std::ssize(tasks), tasks.size());
  panel.At<AnimatedButton>("Popup/CompleteButton").interactable = CanCollect();
  if (!task) {
    title = isDaily ? GameTools::GetTranslation("每日刷新") : "";
    des = fmt::format("<color=#6F8BEE>{0}", GameTools::GetTranslation("已全部完成"));
    return;
  }
  // Daily tasks have counters to show; a main task is just done or not.
  const std::string progress = isDaily ? GetDailyTaskProgress(task->id)
                                       : GameTools::GetTranslation(CanCollect() ? "已完成" : "未完成");
  title = GameTools::GetTranslation(task->title);
  des = fmt::format("{0}\n<color=#6F8BEE>({1})", GameTools::GetTranslation(task->des), progress);
}

void Tasks::List::Collect(Object& panel) const {
  // The panel may be out of date: another one was open too, or midnight has passed.
  if (!CanCollect()) return Fill(panel);
  // Blocks a second press, which would open another reward for the same task.
  panel.At<AnimatedButton>("Popup/CompleteButton").interactable = false;
  Game().GetTaskCompleteReward(isDaily ? 2 : 1, [list = *this, collected = index, shown = Ref(panel)] {
    // The index moves only if it is still the one collected. With two panels open at index 3, the
    // first moves it to 4 and the second leaves it there. After midnight, index 0 may match again,
    // but the emptied list of done ids stops the step.
    if (list.index == collected && list.CanCollect()) ++list.index;
    list.save();
    if (shown) list.Fill(*shown);
  });
}

Tasks::List Tasks::MainList() const {
  return {false, taskConfig.tasks, GameDataManager::completedTask, GameDataManager::curTaskIndex,
          GameDataManager::SaveCompletedTask};
}

Tasks::List Tasks::DailyList() const {
  return {true, dailyTasks, GameDataManager::completedDailyTask, GameDataManager::curDailyTaskIndex,
          GameDataManager::SaveDailyTaskData};
}

void Tasks::ShowTask() {
  // Closing marks the button if the next task was done ahead of its turn.
  OpenPanel(MainList(), [this] { MarkTaskButtonIfReady(); });
}

void Tasks::ShowDailyTask() { OpenPanel(DailyList(), {}); }

void Tasks::RefreshTaskPanel(Object& panel) const { MainList().Fill(panel); }

void Tasks::RefreshDailyTaskPanel(Object& panel) const { DailyList().Fill(panel); }

void Tasks::OpenPanel(const List& list, Action onClosed) {
  // The list is copied into the callbacks, as the one passed in is a temporary that may be gone
  // before the panel has loaded.
  Assets::SpawnAsync("TaskPanel", *Ui().tipsRoot,
                     [this, list, onClosed = std::move(onClosed)](Object& panel) {
                       list.isDaily ? RefreshDailyTaskPanel(panel) : RefreshTaskPanel(panel);
                       panel.At<AnimatedButton>("Popup/CompleteButton").onClick.Listen([list, &panel] {
                         list.Collect(panel);
                       });
                       panel.At<AnimatedButton>("Popup/CloseButton").onClick.Listen([onClosed, &panel] {
                         panel.Destroy();
                         if (onClosed) onClosed();
                       });
                     });
}

void Tasks::GetTaskCompleteReward(int multiply, Action onCompleted) {
  using enum ResourcesType;
  constexpr int kFewestPicks = 2;
  constexpr int kMostPicks = 3;
  std::vector<GameResourceItem> reward{{Gold}, {BlueCrytal}, {GreenCrytal}, {RedCrytal}};
  for (int picks = Random().Range(kFewestPicks, kMostPicks + 1); picks > 0; --picks) {
    // Each of the 2 or 3 picks adds to one of the four kinds at random, and a kind may be picked
    // twice. With the daily multiplier of 2, the picks add 4 or 6 pieces in all.
    reward[Random().Range(0, static_cast<int>(reward.size()))].count += multiply;
  }
  Game().ShowTreasureResourcePanel("任务奖励", std::move(reward), std::move(onCompleted));
}

}  // namespace velmarin
