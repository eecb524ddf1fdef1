/*
 * Edits the smelter's saved data directly and draws it. InitSlider fits the range and the chosen
 * load to the present ore, so it runs before ShowPanel when the panel opens or the ore changes.
 * Loading and hurrying a batch end in a global message, and the panel hides itself.
 */
#include "buildings/smelter_panel.h"

#include "control/game_control.h"
#include "core/messages/global_message_event_manager.h"
#include "engine/ui/slider.h"
#include "services/ads/ads_button.h"
#include "ui/animated_button.h"
#include "ui/resource_item_ui.h"

namespace velmarin {
namespace {

// Keeps a slider with one position from having no range at all.
constexpr float kLeastRange = 0.1f;

}  // namespace

void SmelterPanel::OnEnable() {
  ShowView(*defalut);
  InitSlider();
  ShowPanel();
}

void SmelterPanel::ShowView(const Object& view) const {
  // Views are told apart by address, so an object other than these two would hide both.
  for (const Ref<Object>& each : {defalut, setRes}) each->SetShown(each.Get() == &view);
}

void SmelterPanel::InitSlider() {
  const int largest = LargestLoad(data.inResType, data.proportion, SmelterData::GetMaxCapacity());
  setResSlider->SetMinValue(data.proportion);
  // With a proportion and a largest load of 2, the slider runs from 2 to 2.1.
  setResSlider->SetMaxValue(largest + (largest == data.proportion ? kLeastRange : 0));
  setResSlider->SetValue(largest);
  setCount = largest;
}

void SmelterPanel::ShowPanel() {
  // The smelter calls this every second from its own loop, whether or not the panel is open.
  if (!object.IsActive()) return;
  for (const auto& ore : {inputRes, defaultInputRes}) ShowKind(*ore, data.inResType);
  for (const auto& metal : {outputRes, defaultOutputRes}) ShowKind(*metal, data.outResType);
  defaultInputRes->SetCount(data.inResCount);
  // The same quotient that Smelter::Completed pays out: 12 ore at a proportion of 3 gives 4 metal.
  defaultOutputRes->SetCount(data.inResCount / data.proportion);
  ShowOverview(data.proportion, data.SecondsLeft());
  ChangeSetCountText();

  const bool isWorking = data.inResCount != 0;
  workingTip->SetShown(isWorking);
  defalutTip->SetShown(!isWorking);
  setResPanelButton->interactable = !isWorking;
  fastButton->SetActive(isWorking);
}

void SmelterPanel::OnSetResButtonClick() {
  Game().AddGameResource(data.inResType, -setCount, false);
  data.inResCount += setCount;
  data.lastSetResTime = Time::Now();
  // The batch is recorded before the message goes out, so its receivers find the new count and
  // start time.
  GameDataManager::SaveSmelterData();
  object.Hide();
  GlobalMessageEventManager::sendToReceivers(messages::kSmelterWorkStart);
}

void SmelterPanel::OnChangeResButtonClick() {
  // The payout reads outResType when the batch ends, so a change under way would turn it into
  // another metal.
  if (data.inResCount != 0) return;
  const bool toGold = data.inResType == ResourcesType::IronOre;
  data.inResType = toGold ? ResourcesType::GoldOre : ResourcesType::IronOre;
  data.outResType = toGold ? ResourcesType::Gold : ResourcesType::Iron;
  data.lastSetResTime = Time::Now();
  InitSlider();
  ShowPanel();
}

void SmelterPanel::OnFastButtonClick() {
  GlobalMessageEventManager::sendToReceivers(messages::kSmelterCompleted);
  object.Hide();
}

}  // namespace velmarin
