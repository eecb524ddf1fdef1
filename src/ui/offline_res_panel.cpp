/*
 * Shows what a store has earned and hands it out. Init binds the record, GetData copies its hours
 * and items, and ShowPanel draws those copies. Collecting or raising the level changes the record,
 * saves it and runs Init again, so that the panel matches it.
 */
#include "ui/offline_res_panel.h"

#include <algorithm>
#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr std::string_view kPauseId = "OfflineRes";

// With a limit of 8, 3 hours stay plain, while 8 or more are coloured and marked as full.
std::string HoursText(float hours, float maxHours) {
  const std::string text = fmt::format("{}h / {}h", GameTools::GetShortNumber(hours), maxHours);
  if (hours < maxHours) return text;
  return fmt::format("<color=#DE3838>{} ({})</color>", text, GameTools::GetTranslation("已满"));
}

}  // namespace

void OfflineResPanel::OnEnable() {
  // isPause_ remembers that this panel took the pause, so OnDisable gives it back once, even if
  // isPauseGame has changed meanwhile.
  if (isPauseGame && !std::exchange(isPause_, true)) GameTools::GamePause(kPauseId);
}

void OfflineResPanel::OnDisable() {
  if (std::exchange(isPause_, false)) GameTools::GameResume(kPauseId);
}

void OfflineResPanel::Init(OfflineResData& data) {
  offlineResData = &data;
  GetData();
  ShowPanel();
}

void OfflineResPanel::GetData() {
  offlineHour = offlineResData->offlineHour;
  items = offlineResData->GetItems(offlineHour);
}

void OfflineResPanel::ShowPanel() {
  const OfflineResData& data = *offlineResData;
  const bool hasTitle = data.title.find_first_not_of(" \t\r\n") != std::string::npos;
  panelTitle->text = GameTools::GetTranslation(hasTitle ? data.title : "仓库");
  levelText->text =
      fmt::format("{}: {} / {}", GameTools::GetTranslation("当前等级"), data.level, data.maxLevel);
  offlineText->text = HoursText(offlineHour, data.GetMaxOfflineHour());
  resourceRoot->ShowItems(items);

  // At the highest level the doubling button takes the place of the upgrade button.
  addLevelButton->object.SetShown(data.level < data.maxLevel);
  doubleResButton->object.SetShown(data.level >= data.maxLevel);
  getResourcesButton->interactable = doubleResButton->interactable =
      std::ranges::any_of(items, [](GameResourceItem item) { return item.count > 0; });
  onFilled.Raise();
}

void OfflineResPanel::Collect(int factor) {
  // Pays the amounts copied at the last reading, which are those on view. Restart must come before
  // the save, so that the stored record no longer holds what was just paid.
  Game().Collect(ResourceGroup{items}.Times(factor), *resourceRoot);
  getItemSound->Play(object.Position());
  offlineResData->Restart();
  GameDataManager::SaveOfflineResDataDic();
  Init(*offlineResData);
}

void OfflineResPanel::OnAddLevelButtonClick() {
  if (offlineResData->level >= offlineResData->maxLevel) return;
  ++offlineResData->level;
  GameDataManager::SaveOfflineResDataDic();
  Ui().ShowTips(GameTools::GetTranslation("最大离线时长增加"));
  Init(*offlineResData);
}

}  // namespace velmarin
