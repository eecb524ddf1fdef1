/*
 * Builds the repair and offline-income panels and wires them to their logic. AddBuildingDialog
 * makes the frame; each builder then adds the panel component to the popup's parent, hands it its
 * widgets, connects the buttons to its methods and stores it on the UiManager. The listeners hold
 * references to panels and widgets, so these must live as long as the events that call them.
 */
#include "content/ui/building_panels.h"

#include <utility>

#include "buildings/repair_building_panel.h"
#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/kit.h"
#include "content/ui/main_canvas.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "core/records/island_records.h"
#include "ui/offline_res_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

void AddRepairPanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "RepairBuildingPanel");
  auto& panel = popup.Parent()->Add<RepairBuildingPanel>();
  // The dialog was made without a title, so the panel gets the label to set the text itself.
  panel.title = popup.At<Label>("Title");
  kit::Icon(popup, "Emblem", icons::Hammer(), 200);
  panel.des = kit::Text(popup, "Des");
  panel.resourceRoot = kit::CostList(popup, "Cost");
  panel.repairButton = kit::TextButton(popup, "RepairButton", "修复");
  panel.repairButton->onClick.Listen([&panel] { panel.RepairBuilding(); });
  panel.repairSound = PlaySound::OnCall(ui.object, sounds::Repair());
  ui.repairBuildingPanel = panel;
}

void AddOfflineResPanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "OfflineResPanel");
  auto& panel = popup.Parent()->Add<OfflineResPanel>();
  panel.panelTitle = popup.At<Label>("Title");
  panel.levelText = kit::Text(popup, "Level", {}, theme::kValue);

  Object& store = kit::Card(popup, "Store");
  panel.offlineText = kit::StatRow(store, "Hours", "离岛时长");
  Slider& fill = kit::Bar(store, "Fill", palette::kUiAmber, 36);
  panel.resourceRoot = kit::RewardList(popup, "Income");
  panel.resourceRoot->isHideZero = true;
  Label& hint = kit::Text(popup, "Hint", "仓库还是空的\n你离开这座岛时，物资会慢慢积攒起来");

  Object& buttons = kit::Row(popup, "Buttons");
  AdsButton& enlarge = kit::VideoButton(buttons, "AddLevelButton", "扩建", "OfflineAddLevel");
  AdsButton& twice = kit::VideoButton(buttons, "DoubleResButton", "双倍", "OfflineDouble");
  // The panel works with the plain button that sits on the same object as the AdsButton.
  panel.addLevelButton = enlarge.object.Require<AnimatedButton>();
  panel.doubleResButton = twice.object.Require<AnimatedButton>();
  panel.getResourcesButton = kit::TextButton(buttons, "GetButton", "收下");
  panel.getItemSound = PlaySound::OnCall(panel.object, sounds::Coins());

  // These two listen to onPlayedAds, not onClick, so the reward follows the video and not the
  // press.
  enlarge.onPlayedAds.Listen([&panel] { panel.OnAddLevelButtonClick(); });
  twice.onPlayedAds.Listen([&panel] { panel.OnDoubleResButtonClick(); });
  panel.getResourcesButton->onClick.Listen([&panel] { panel.OnGetResButtonClick(); });
  popup.At<AnimatedButton>("CloseBtn").onClick.Listen([&panel] { panel.OnCloseButtonClick(); });
  // The collect button's interactable state is the sign of income here, so the panel must have set
  // it before this runs. Without income the list gives way to the hint and the doubling video is
  // off, as there is nothing to double. The bar shows the hours away against the maximum: 6 of 24
  // is a quarter.
  panel.onFilled.Listen([&panel, &fill, &hint, &twice] {
    const bool hasIncome = panel.getResourcesButton->interactable;
    fill.SetValue(Ratio(panel.offlineHour, panel.offlineResData->GetMaxOfflineHour()));
    panel.resourceRoot->object.SetShown(hasIncome);
    hint.object.SetShown(!hasIncome);
    twice.SetActive(hasIncome);
  });
  ui.offlineResPanel = panel;
}

}  // namespace

Object& AddBuildingDialog(UiManager& ui, const char* name, std::string title) {
  Object& root = AddPanel(ui, name);
  // Hides the root and not just the popup, so the whole panel goes.
  root.Add<GlobalMessageEventReceiver>().On(messages::kCloseAllPanel, [&root] { root.Hide(); });
  return kit::Dialog(root, std::move(title));
}

void AddBuildingPanels(UiManager& ui) {
  AddRepairPanel(ui);
  AddOfflineResPanel(ui);
  // The raid notice belongs to neither panel, so its receiver sits on the UI's own object.
  ui.object.Add<GlobalMessageEventReceiver>().On(messages::kBuildingDestroy,
                                                 [] { Game().ShowBuildingDestroyTips(); });
}

}  // namespace velmarin
