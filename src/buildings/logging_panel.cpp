/*
 * Fills the lumber mill's panel and turns its buttons into changes of the shared mill record.
 * Enabling the panel and buying a level both go through Reset, which returns to the first view,
 * renews the range of the load slider and redraws. ShowPanel draws the record itself and ends with
 * ChangeSetCountText, which judges whether the chosen load fits.
 */
#include "buildings/logging_panel.h"

#include "control/game_control.h"
#include "core/messages/global_message_event_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/ads/ads_button.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {

void LoggingPanel::OnCreate() {
  resourceRoot->readyChanged.Listen(*this, [this] { SetResources(); });
}

void LoggingPanel::OnEnable() {
  Reset();
  PausingPanel::OnEnable();
}

void LoggingPanel::OnStart() {
  ShowKind(*inputRes, ResourcesType::Wood);
  ShowKind(*outputRes, ResourcesType::Plank);
}

void LoggingPanel::Reset() {
  ShowView(*defalut);
  setResSlider->SetMaxValue(data.GetMaxCapacity());
  // The smallest load is the wood for one plank.
  setResSlider->SetMinValue(data.proportion);
  setResSlider->SetValue(LargestLoad(ResourcesType::Wood, data.proportion, data.GetMaxCapacity()));
  ShowPanel();
}

void LoggingPanel::ShowView(const Object& view) const {
  // Views are compared by address, so passing an object other than these three would hide them
  // all.
  for (const Ref<Object>& each : {defalut, setRes, levelUp}) each->SetShown(each.Get() == &view);
}

void LoggingPanel::ShowPanel() {
  // The mill calls this after every run that it books, whether the panel is open or not.
  if (!object.IsActive()) return;
  levelText->text =
      fmt::format("{}: {} / {}", GameTools::GetTranslation("当前等级"), data.level, data.maxLevel);
  levelSlider->SetValue(Ratio(data.exp, data.GetMaxExp()));
  maxLevel->SetShown(data.level >= data.maxLevel);
  rateText->text = std::to_string(data.GetRate());
  capacityText->text = fmt::format("{} / {}", GameTools::GetShortNumber(data.capacity),
                                   GameTools::GetShortNumber(data.GetMaxCapacity()));
  full->SetShown(data.capacity == data.GetMaxCapacity());

  // Both divisions round down: 100 wood at rate 3 and proportion 5 gives 33, then 6 whole cycles.
  // The 10 wood left over adds nothing to the time shown.
  const int cyclesLeft = data.capacity / data.GetRate() / data.proportion;
  ShowOverview(data.proportion, static_cast<double>(data.cycleTime) * cyclesLeft);
  fastButton->SetActive(data.capacity > 0);
  ChangeSetCountText();
}

void LoggingPanel::ChangeSetCountText() {
  ShowChoice(ResourcesType::Wood, data.proportion);
  const bool fits = setCount <= data.GetMaxCapacity() - data.capacity;
  // This can only take away: a button that is already disabled stays so even when the load fits.
  // With 80 of 100 loaded, 20 fits and 21 does not.
  setResButton->interactable &= fits;
  surplus->SetShown(!fits);
}

void LoggingPanel::SetResources() {
  const bool canRise = data.level < data.maxLevel;
  // The price is that of the level to be reached: at level 3 it is four times the base cost.
  items = canRise ? Game().loggingLevelUpRes.Times(data.level + 1) : std::vector<GameResourceItem>();
  // ShowCost stands first so that it also runs at the highest level, where it gets an empty list.
  addLevelButton->interactable = resourceRoot->ShowCost(items) && canRise;
}

void LoggingPanel::OnSetResButtonClick() {
  Game().AddGameResource(ResourcesType::Wood, -setCount, false);
  data.capacity += setCount;
  GameDataManager::SaveLoggingData();
  object.Hide();
}

void LoggingPanel::OnAddLevelButtonClick() {
  // The level is checked before Pay, so nothing is spent at the highest level.
  if (data.level >= data.maxLevel || !Game().Pay(items)) return;
  ++data.level;
  GameDataManager::SaveLoggingData();
  Reset();
  onLevelBought.Raise();
}

void LoggingPanel::OnFastButtonClick() {
  GlobalMessageEventManager::sendToReceivers(messages::kLoggingFastWork);
  object.Hide();
}

}  // namespace velmarin
