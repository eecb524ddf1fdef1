/*
 * Puts the two task buttons on the left of the island HUD, where a click goes straight to
 * GameControl, and registers the builder of the task panel under its template name.
 */
#include "content/ui/task_hud.h"

#include "content/icons.h"
#include "content/ui/hud.h"
#include "content/ui/kit.h"
#include "control/game_control.h"
#include "engine/assets/assets.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

void BuildTaskPanel(Object& root) {
  Object& popup = kit::Modal(root, "任务");
  // The index, title and description start empty and the buttons unbound, so the child names are
  // the means to reach them.
  kit::Text(popup, "TaskIndex", {}, theme::kNote);
  kit::Icon(popup, "Emblem", icons::Gift(), 220);
  kit::Text(popup, "TaskTitle", {}, theme::kHeading);
  kit::RectOf(kit::Text(popup, "TaskDes")).size.y = 200;
  kit::TextButton(popup, "CompleteButton", "领取奖励");
  kit::CloseButton(popup, "CloseButton");
}

}  // namespace

void AddTaskButtons(UiManager& ui, GameControl& control) {
  ui.taskButton = hud::AddButton(*ui.islandPanel, hud::Slot::Left, "Task", icons::Task(), "任务");
  ui.taskButton->onClick.Listen([&control] { control.ShowTask(); });
  hud::AddButton(*ui.islandPanel, hud::Slot::Left, "DailyTask", icons::DailyTask(), "每日")
      .onClick.Listen([&control] { control.ShowDailyTask(); });
}

void RegisterTaskPanel() { Assets::RegisterTemplate("TaskPanel", BuildTaskPanel); }

}  // namespace velmarin
