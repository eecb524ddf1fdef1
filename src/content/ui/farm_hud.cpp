/*
 * Adds the farm's growth bar and close-up card, both hidden at first and handed to the UiManager.
 * The card's text comes from FarmNews, which asks NewsOf every frame, so a change in the crops or
 * the farmer needs no event to show up.
 */
#include "content/ui/farm_hud.h"

#include "actors/people/farmer.h"
#include "buildings/farm_control.h"
#include "content/icons.h"
#include "content/ui/hud.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

std::string_view NewsOf(const FarmControl& farm) {
  const CropCycle cycle = farm.farmData.cropCycle;
  // Sprouting and growing need no farmer, so they are answered before he is checked. After that a
  // missing or dead farmer outranks the stage: a Mature field without him is reported as untended.
  if (cycle == CropCycle::Seed) return "种子正在发芽";
  if (cycle == CropCycle::Grow) return "麦苗正在生长";
  if (!farm.farmer || !farm.farmer->isAlive) return "农田没有人照看";
  if (cycle == CropCycle::Clear) return "农夫正在播种";
  return cycle == CropCycle::Mature ? "农夫正在收割" : "农夫正在翻地";
}

// Keeps the label on its object saying what goes on in the field.
class FarmNews final : public Component {
  void OnFrame() override {
    // Without a farm the label keeps the text it has.
    if (FarmControl::Instance) object.Require<Label>().text = NewsOf(*FarmControl::Instance);
  }
};

void AddGrowthBar(UiManager& ui) {
  Object& row = kit::Row(hud::SlotOf(*ui.islandPanel, hud::Slot::Notices), "Growth");
  Slider& bar = kit::HudBar(row, "FarmGrowSlider", palette::kUiGreen, 48);
  RectOf(bar).Grow(0).Sized({420, 48});
  kit::BarText(bar).text = "庄稼生长中";
  RectOf(kit::Icon(bar.object, "Icon", icons::Crop(), 84)).CenterOn(anchor::kLeft, {0, 0});
  // Hides the bar but not its row, so showing the slider again is enough.
  bar.object.Hide();
  ui.farmGrowSlider = bar;
}

void AddCloseUpCard(UiManager& ui) {
  // Below the resource bar and the growth of the crops.
  constexpr float kBelowNotices = 410;
  Object& card = kit::Row(ui.islandPanel->At("Safe"), "FarmPanel");
  card.Hide();
  RectOf(card).Sized({680, 0}).Pin(anchor::kTop, {0, -kBelowNotices});
  card.Require<LayoutGroup>().padding = {.left = kWideGap, .right = kGap, .top = kGap, .bottom = kGap};
  card.Add<Image>(palette::kHudGlass, Shape{.radius = 60});
  Label& news = kit::Text(card, "News", {}, Outlined(kLargeType));
  news.object.Add<FarmNews>();
  AnimatedButton& back = kit::TextButton(card, "Back", "返回", kit::Role::Secondary);
  back.onClick.Listen([] { FarmControl::Instance->ChangeCamera(); });
  ui.farmPanel = card;
}

}  // namespace

void AddFarmHud(UiManager& ui) {
  AddGrowthBar(ui);
  AddCloseUpCard(ui);
}

}  // namespace velmarin
