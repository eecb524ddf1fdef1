/*
 * Builds the dialogs of the lumber mill and the smelter, and the one that asks for the smelter's
 * fuel. The first two hold several views in one popup: an overview, a loading view with a slider
 * and, for the mill, a level-up view, with buttons that switch between them through ShowView. The
 * helpers fill in the panel's fields as they go and read those set by earlier helpers, so the
 * order of the calls matters: the overview column comes first, then the other views, then the
 * buttons that lead to them.
 */
#include "content/ui/workshop_panels.h"

#include <utility>

#include "buildings/logging_panel.h"
#include "buildings/smelter_add_wood_panel.h"
#include "buildings/smelter_panel.h"
#include "content/buildings/building_template.h"
#include "content/icons.h"
#include "content/show_while.h"
#include "content/sounds/sounds.h"
#include "content/ui/building_panels.h"
#include "content/ui/kit.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "control/game_control.h"
#include "core/play_sound.h"
#include "ui/ui_manager.h"
#include "world/effects.h"

namespace velmarin {
namespace {

using kit::Role;

// Beside the panel, so that it is heard after that has closed.
PlaySound& AddSound(const Component& panel, SoundClip clip) {
  // The panel component sits on the popup's parent, so this goes one level further up, and the
  // panel must already have a parent. The mill adds two sounds this way, so callers keep the
  // returned reference rather than search for a sound by type.
  return PlaySound::OnCall(*panel.object.Parent(), std::move(clip));
}

// Two tiles with an arrow between them. Returns their row.
Object& AddRecipe(Object& parent, Ref<ResourceItemUI>& input, Ref<ResourceItemUI>& output) {
  // Both tiles are handed back through the reference parameters, which are the panel's own fields.
  // The smelter calls this twice with different fields, once for the loading view and once for the
  // overview.
  Object& row = kit::Row(parent, "Recipe");
  input = kit::ResourceTile(row, "Input");
  Image& arrow = kit::Icon(row, "Arrow", glyphs::Arrow(), 88, palette::kUiAmber);
  arrow.object.SetLocalRotation(Euler(0, 0, -90));
  kit::RectOf(arrow).offset.y = theme::kGap;
  output = kit::ResourceTile(row, "Output");
  return row;
}

// The listener holds references to the panel and the view, so both must live as long as the
// button. Here all three belong to the same dialog.
template <class Panel>
void LeadTo(Panel& panel, AnimatedButton& button, const Object& view) {
  button.onClick.Listen([&panel, &view] { panel.ShowView(view); });
}

// A view's last row, which starts with the way back to the overview.
template <class Panel>
Object& AddBackRow(Panel& panel, Object& view) {
  // Reads panel.defalut at once, so the overview must be stored in the panel before any other view
  // is built.
  Object& row = kit::Row(view, "Buttons");
  LeadTo(panel, kit::TextButton(row, "Back", "返回", Role::Secondary), *panel.defalut);
  return row;
}

// The view where the player chooses how much to put in, shared by the mill and the smelter. It
// needs panel.defalut for the way back and sets panel.setRes, which AddWorkButtons reads later.
template <class Panel>
void AddLoadingView(Panel& panel, Object& popup, const std::string& input, SoundClip sound) {
  Object& view = kit::Column(popup, "SetRes");
  panel.setRes = view;
  AddRecipe(kit::Card(view), panel.inputRes, panel.outputRes);
  kit::Text(view, "Hint", fmt::format("拖动滑块，选择放入多少{}", input), theme::kNote);
  panel.setResSlider = kit::DragSlider(view, "Amount");
  panel.setResSlider->onValueChanged.Listen([&panel](float) { panel.ChangeSetCountText(); });
  panel.notEnough =
      kit::Text(kit::Column(view, "Warnings", 0), "NotEnough", input + "不足", theme::kWarning).object;
  // Always one line high, so that the slider stays under the finger when a warning comes.
  kit::RectOf(view.At("Warnings")).size.y = theme::kTitleType;
  panel.setResButton = kit::TextButton(AddBackRow(panel, view), "SetResButton", "开工");
  panel.setResButton->overrideButtonSound = AddSound(panel, std::move(sound));
  panel.setResButton->onClick.Listen([&panel] { panel.OnSetResButtonClick(); });
}

// Takes the base type, since both workshops show the same two rows; only the wording of the
// proportion differs.
void AddPaceRows(WorkshopControls& panel, Object& card, std::string proportion) {
  panel.proportionText = kit::StatRow(card, "Proportion", std::move(proportion), icons::Hammer());
  panel.needTimeText = kit::StatRow(card, "NeedTime", "剩余时间", glyphs::Clock());
  card.At<Image>("NeedTime/Icon").color = palette::kUiBlue;
}

// The overview's last row. Returns the button that opens the loading view.
template <class Panel>
AnimatedButton& AddWorkButtons(Panel& panel, const std::string& input, std::string adsId) {
  // The loading view must exist by now, as the second button leads to panel.setRes. The finish-now
  // button acts on onPlayedAds and not on a click, so the work is completed only after the video.
  Object& row = kit::Row(*panel.defalut, "Buttons");
  panel.fastButton = kit::VideoButton(row, "FastButton", "立即完成", std::move(adsId));
  panel.fastButton->onPlayedAds.Listen([&panel] { panel.OnFastButtonClick(); });
  AnimatedButton& load = kit::TextButton(row, "LoadButton", "放入" + input);
  LeadTo(panel, load, *panel.setRes);
  return load;
}

// Must run after the overview is stored, for its back button, and before AddLevelRow, whose button
// opens this view.
void AddLevelUpView(LoggingPanel& panel, Object& popup) {
  Object& view = kit::Column(popup, "LevelUp");
  panel.levelUp = view;
  kit::Text(view, "Des", "每升一级，每轮多产出 1 块木板\n还能多存放 1000 木材");
  panel.resourceRoot = kit::CostList(view, "Cost");
  panel.addLevelButton = kit::TextButton(AddBackRow(panel, view), "AddLevelButton", "升级");
  panel.addLevelButton->onClick.Listen([&panel] { panel.OnAddLevelButtonClick(); });
  // The sound is added once, when the listener is made, and not at each purchase. The effect needs
  // a current building to stand on and is left out when there is none; the sound and the message
  // come either way.
  panel.onLevelBought.Listen([&fanfare = AddSound(panel, sounds::LevelUp())] {
    fanfare.Play(kZero);
    Ui().ShowLittleFloatText("加工厂升级了");
    if (Game().building) ShowPassingEffect("BuildingLevelUpEffect", Game().building->object.Position());
  });
}

void AddLevelRow(LoggingPanel& panel) {
  Object& row = kit::Row(*panel.defalut, "Level");
  Object& progress = kit::Column(row, "Progress", theme::kTightGap);
  panel.levelText = kit::Text(progress, "Text", {}, theme::Aligned(theme::kValue, anchor::kLeft));
  panel.levelSlider = kit::Bar(progress, "Experience", palette::kUiBlue, 44);
  panel.maxLevel = kit::BarText(*panel.levelSlider, "MaxLevel").object;
  panel.maxLevel->Require<Label>().text = "已满级";

  AnimatedButton& open = kit::TextButton(row, "LevelUpButton", "升级", Role::Secondary);
  kit::RectOf(open).size.x = 0;
  // One press does two things: the panel runs SetResources, and the listener added by LeadTo
  // switches to the level-up view.
  open.onClick.Listen([&panel] { panel.SetResources(); });
  LeadTo(panel, open, *panel.levelUp);
  // The button gives way to the label for the top level: it is shown just while maxLevel is
  // hidden.
  ShowWhile(open.object, [&panel] { return !panel.maxLevel->IsShown(); });
}

// The overview's column is made first but filled last, because its buttons need the other two
// views to exist.
void AddLoggingPanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "LoggingPanel", "木材加工厂");
  auto& panel = popup.Parent()->Add<LoggingPanel>();
  panel.defalut = kit::Column(popup, "Overview");
  AddLoadingView(panel, popup, "木材", sounds::Saw());
  panel.surplus =
      kit::Text(panel.setRes->At("Warnings"), "Surplus", "加工厂放不下这么多", theme::kWarning).object;
  AddLevelUpView(panel, popup);

  // Rows stand in the order they are added: level, card, buttons.
  AddLevelRow(panel);
  Object& card = kit::Card(*panel.defalut);
  panel.capacityText = kit::StatRow(card, "Capacity", "待加工木材", icons::Wood());
  // Placed inside the capacity row, which is found by the name given to StatRow above; the two
  // names must match.
  panel.full = kit::Text(card.At("Capacity"), "Full", "已满", {theme::kBodyType, palette::kTextBad}).object;
  panel.rateText = kit::StatRow(card, "Rate", "每轮产出木板", icons::Plank());
  AddPaceRows(panel, card, "木材 / 木板");
  AddWorkButtons(panel, "木材", "LoggingFast");
  ui.loggingPanel = panel;
}

// Follows the same order as the mill. The overview also holds two tips, one for a working furnace
// and one for an idle one, and only the idle one offers to change the ore.
void AddSmelterPanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "SmelterPanel", "冶炼厂");
  auto& panel = popup.Parent()->Add<SmelterPanel>();
  Object& overview = kit::Column(popup, "Overview");
  panel.defalut = overview;
  AddLoadingView(panel, popup, "矿石", sounds::Stone());

  AddRecipe(overview, panel.defaultInputRes, panel.defaultOutputRes);
  panel.workingTip =
      kit::Text(overview, "WorkingTip", "炉火正旺，冶炼中…", {theme::kBodyType, palette::kTextGood}).object;
  panel.defalutTip = kit::Row(overview, "IdleTip");
  kit::Text(*panel.defalutTip, "Text", "熔炉空闲中", theme::kValue);
  kit::Spacer(*panel.defalutTip);
  kit::TextButton(*panel.defalutTip, "ChangeResButton", "更换矿石", Role::Secondary).onClick.Listen([&panel] {
    panel.OnChangeResButtonClick();
  });
  Object& card = kit::Card(overview);
  AddPaceRows(panel, card, "矿石 / 金属");
  // The smelter keeps the button that opens the loading view, whereas the mill ignores the
  // returned reference.
  panel.setResPanelButton = AddWorkButtons(panel, "矿石", "SmelterFast");
  ui.smelterPanel = panel;
}

// This dialog is made without a title text, because the panel keeps the title label itself, along
// with the description and the cost list.
void AddFuelPanel(UiManager& ui) {
  Object& popup = AddBuildingDialog(ui, "SmelterAddWoodPanel");
  auto& panel = popup.Parent()->Add<SmelterAddWoodPanel>();
  panel.task = BuildingTable().smelterFuel;
  panel.title = popup.At<Label>("Title");
  panel.des = kit::Text(popup, "Des");
  panel.resourceRoot = kit::CostList(popup, "Cost");
  panel.confirmButton = kit::TextButton(popup, "ConfirmButton", "点火");
  panel.confirmButton->onClick.Listen([&panel] { panel.OnConfirmButtonClick(); });
  // The smelter's panel is looked up when the fuel is confirmed, so it need not exist while this
  // one is being built.
  panel.onConfirmed.Listen([&panel, &roar = AddSound(panel, sounds::Furnace())] {
    roar.Play(kZero);
    Ui().smelterPanel->object.Show();
    Ui().ShowLittleFloatText(panel.task.completeText);
  });
  ui.smelterAddWoodPanel = panel;
}

}  // namespace

void AddWorkshopPanels(UiManager& ui) {
  AddLoggingPanel(ui);
  AddSmelterPanel(ui);
  AddFuelPanel(ui);
}

}  // namespace velmarin
