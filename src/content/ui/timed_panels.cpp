/*
 * Builds the tower, trade and station panels and the HUD countdowns that open the last two. For
 * each panel the widgets are made first and handed to its component, which is then stored in `ui`;
 * clicks and finished videos come back as calls to the component's methods. The countdowns find
 * their panels through those fields of `ui` when they are pressed. The station differs from the
 * other two in that it opens and closes through its own ShowPanel and HidePanel.
 */
#include "content/ui/timed_panels.h"

#include "buildings/big_tower_panel.h"
#include "buildings/chronosphere_panel.h"
#include "buildings/recycle_panel.h"
#include "content/icons.h"
#include "content/show_while.h"
#include "content/sounds/sounds.h"
#include "content/ui/building_panels.h"
#include "content/ui/main_canvas.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "core/build_settings.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "engine/ui/fade_group.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;

// Caps the trade's refresh alone; the tower's video button gets no daily limit here.
constexpr int kTradeVideosPerDay = 3;
constexpr float kEmblemSize = 200;
constexpr float kTimeBarHeight = 60;

void AddTowerPanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "BigTowerPanel", "通天塔");
  auto& panel = popup.Parent()->Add<BigTowerPanel>();
  panel.floorCountText = kit::Text(popup, "Floors", {}, kHeading);
  panel.buildingTip = kit::Text(popup, "Tip");

  Object& offer = kit::Column(popup, "Offer");
  panel.resourceRoot = kit::CostList(offer, "Cost");
  panel.addFloorButton =
      kit::TextButton(offer, "AddFloorButton", "开工", kit::Role::Primary, icons::Hammer());
  panel.addFloorButton->overrideButtonSound = PlaySound::OnCall(ui.object, sounds::Hammer());
  panel.addFloorButton->onClick.Listen([&panel] { panel.OnStartBuildingButtonClick(); });
  // Seen only while no floor is being built. The column below is its counterpart, which the panel
  // itself holds as buildingRoot.
  ShowWhile(offer, [&panel] { return !panel.data.isBuilding; });

  panel.buildingRoot = kit::Column(popup, "Building");
  Object& card = kit::Card(*panel.buildingRoot);
  kit::Icon(card, "Emblem", icons::Hammer(), kEmblemSize);
  panel.curBuildingText = kit::Text(card, "Floor", {}, kValue);
  panel.completeBuildingTime = kit::Text(card, "Time", {}, {.size = kTitleType, .color = palette::kText});
  panel.fastButton = kit::VideoButton(*panel.buildingRoot, "FastButton", "立即完工", "TowerFast");
  // Bound to the video having been played, not to the click, so a press alone doesn't finish the
  // floor.
  panel.fastButton->onPlayedAds.Listen([&panel] { panel.OnFastButtonClick(); });
  ui.bigTowerPanel = panel;
}

void AddTradePanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "RecyclePanel", "邻居的商船");
  // The component goes on the dialog's parent, and that is the object which the trade countdown
  // shows.
  auto& panel = popup.Parent()->Add<RecyclePanel>();
  Object& lot = kit::Row(popup, "Lot");
  // These icons only picture what a trade may bring, gold and three crystals; the price is in the
  // cost list further down.
  for (const Sprite& icon : {icons::Gold(), icons::BlueCrytal(), icons::GreenCrytal(), icons::RedCrytal()})
    kit::Icon(lot, "Icon", icon, 120);
  kit::Text(popup, "Des", "交出邻居想要的货物\n随机换回金锭和水晶");
  panel.resourceRoot = kit::CostList(popup, "Cost");
  panel.waitTip = kit::Card(popup, "WaitTip");
  kit::Text(*panel.waitTip, "Text", "这一批已经成交\n等邻居带来新的订单吧");
  panel.refreshSlider = kit::Bar(popup, "Period", palette::kUiTeal, kTimeBarHeight);
  panel.refreshTimeText = kit::BarText(*panel.refreshSlider);

  Object& buttons = kit::Row(popup, "Buttons");
  AdsButton& video = kit::VideoButton(buttons, "RefreshButton", "换一批", "RecycleRefresh");
  // LimitPerDay returns the button it was given, so the bonus is bound to the same `video`.
  kit::LimitPerDay(video, kTradeVideosPerDay).onPlayedAds.Listen([&panel] { panel.OnRefreshButtonClick(); });
  // The AdsButton was added to the object of an ordinary button, and the panel wants that ordinary
  // one.
  panel.refreshAdsButton = video.object.Require<AnimatedButton>();
  panel.recycleButton = kit::TextButton(buttons, "RecycleButton", "交易");
  panel.recycleButton->overrideButtonSound = PlaySound::OnCall(ui.object, sounds::Agree());
  panel.recycleButton->onClick.Listen([&panel] { panel.OnRecycleButtonColick(); });
  ui.recyclePanel = panel;
}

void AddStationPanel(UiManager& ui) {
  Object& root = AddPanel(ui, "ChronospherePanel");
  auto& panel = root.Add<ChronospherePanel>();
  // The group starts at 0 and is the panel's to drive. For that reason the close button and the
  // close-all message call HidePanel instead of hiding the object.
  panel.canvasGroup = root.Add<FadeGroup>(0);
  root.Add<GlobalMessageEventReceiver>().On(messages::kCloseAllPanel, [&panel] { panel.HidePanel(); });

  // The modal is built in a child, which leaves the root to the component, the fade group and the
  // message receiver.
  Object& popup = kit::Modal(UiRect::Create(root, "Backdrop").object, "飞船补给");
  kit::CloseButton(popup).onClick.Listen([&panel] { panel.HidePanel(); });
  kit::Icon(popup, "Emblem", icons::Station(), kEmblemSize);
  // The three hours are plain text and aren't taken from the panel, so a change of the period has
  // to be made here too.
  kit::Text(popup, "Des", "飞船每三小时备好一批物资");
  panel.resourceRoot = kit::RewardList(popup, "Bundle");
  panel.timeSlider = kit::Bar(popup, "Wait", palette::kUiTeal, kTimeBarHeight);
  panel.timeText = kit::BarText(*panel.timeSlider);
  panel.getResourcesButton = kit::TextButton(popup, "GetButton", "领取");
  panel.getResourcesButton->onClick.Listen([&panel] { panel.GetResourcesItem(); });
  if (!BuildSettings::Current().developerTools.empty()) {
    kit::TextButton(popup, "TestButton", "测试领取", kit::Role::Secondary).onClick.Listen([&panel] {
      panel.Test();
    });
  }
  panel.getItemSound = PlaySound::OnCall(ui.object, sounds::Coins());
  ui.chronospherePanel = panel;
}

// Makes a countdown that is hidden from the start, with `open` bound to its button. The caller
// passes the three parts on to `ui`, through which it can be shown later.
hud::Countdown AddHiddenCountdown(UiManager& ui, std::string name, Sprite icon, Action open) {
  const hud::Countdown countdown =
      hud::AddCountdown(*ui.islandPanel, hud::Slot::Left, std::move(name), std::move(icon));
  countdown.button.object.Hide();
  countdown.button.onClick.Listen(std::move(open));
  return countdown;
}

void AddCountdowns(UiManager& ui) {
  const hud::Countdown station =
      AddHiddenCountdown(ui, "StationTimer", icons::Station(), [&ui] { ui.chronospherePanel->ShowPanel(); });
  ui.spaceshipTimerButton = station.button;
  ui.spaceshipTimerSlider = station.bar;
  ui.spaceshipTimerSliderText = station.text;

  const hud::Countdown trade =
      AddHiddenCountdown(ui, "TradeTimer", icons::Trade(), [&ui] { ui.recyclePanel->object.Show(); });
  ui.recycleTimerButton = trade.button;
  ui.recycleTimerSlider = trade.bar;
  ui.recycleTimerSliderText = trade.text;
}

}  // namespace

// Both panels that the countdowns open are stored in `ui` before the buttons for them are made.
void AddTimedPanels(UiManager& ui) {
  AddTowerPanel(ui);
  AddTradePanel(ui);
  AddStationPanel(ui);
  AddCountdowns(ui);
}

}  // namespace velmarin
