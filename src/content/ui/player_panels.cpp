/*
 * Builds the player's corner of the HUD, the panel for levelling up and the template for changing
 * the name. Each builder hands its labels, bars and buttons to a panel component, except the name
 * panel, whose parts can be told only by their names. The corner leads to the others: its name
 * line asks GameControl for the name panel, and its portrait shows the player panel. Both health
 * bars take their colour from the same rule. The HUD must exist first, as the corner fills the
 * Player slot of `ui.islandPanel`.
 */
#include "content/ui/player_panels.h"

#include "content/icons.h"
#include "content/ui/hud.h"
#include "content/ui/main_canvas.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/messages/messages.h"
#include "engine/assets/assets.h"
#include "engine/ui/fade_group.h"
#include "ui/player_data_panel.h"
#include "ui/player_info_panel.h"
#include "ui/ui_manager.h"
#include "ui/widgets/image_change_color.h"
#include "ui/widgets/scale_animation.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

constexpr int kLongestName = 12;
constexpr float kPortraitSize = 140;
constexpr float kLineHeight = 60;
// From the top of the HUD's player block: how far down the name's touch area reaches, and the health bar
// below it.
constexpr float kNameReach = kTightGap + kLineHeight / 2 + Control::kMinTouchSize / 2;
// Half a tight gap below the name's touch area, so that the bar starts clear of it.
constexpr float kBarTop = kNameReach + kTightGap / 2;

Object& AddPortrait(Object& parent, float size) {
  return kit::Portrait(parent, "Portrait", icons::Robot(), palette::kUiTeal, size);
}

// Green, then amber below a half and red below a quarter.
void ColorByHealth(Slider& bar) {
  // The tint sits on the bar's fill, so the ground behind the fill keeps its colour.
  auto& tint = bar.fill->object.Add<ImageChangeColor>();
  tint.colors = {palette::kUiRed, palette::kUiAmber, palette::kUiGreen};
  bar.onValueChanged.Listen([&tint](float share) {
    // The indices follow the order of `colors`. Both limits belong to the better side: a share of
    // exactly 0.25 is amber, and one of exactly 0.5 is green.
    tint.ChangeColor(share < 0.25f ? 0 : share < 0.5f ? 1 : 2);
  });
}

// The popup shows the figures, the cost of the next level and the button that pays it. Levelling
// up does not hide the panel; the close button and the close-all message do.
void AddPlayerDataPanel(UiManager& ui) {
  Object& root = AddPanel(ui, "PlayerDataPanel");
  auto& panel = root.Add<PlayerDataPanel>();
  panel.canvasGroup = root.Add<FadeGroup>();
  Object& popup = kit::Modal(root.AddChild("Window"), "机器人");
  AddPortrait(popup, 280);
  panel.levelText = kit::Text(popup, "Level", {}, kHeading);
  Object& figures = kit::Card(popup);
  panel.hpCount = kit::StatRow(figures, "Health", "护甲", icons::Heart());
  panel.playerHealthSlider = kit::Bar(figures, "HealthBar", palette::kUiGreen, 36);
  ColorByHealth(*panel.playerHealthSlider);
  panel.attackCount = kit::StatRow(figures, "Attack", "攻击", icons::Attack());
  kit::Text(popup, "Note", "升级可提高护甲与攻击，并修好全部损伤", kNote);
  panel.resourceRoot = kit::CostList(popup, "Cost");
  panel.addLevelButton = kit::TextButton(popup, "AddLevel", "升级");

  const auto close = [&root] { root.Hide(); };
  panel.addLevelButton->onClick.Listen([&panel] { panel.AddPlayerLevel(); });
  kit::CloseButton(popup).onClick.Listen(close);
  root.Add<GlobalMessageEventReceiver>().On(messages::kCloseAllPanel, close);
  ui.palyerDataPanel = panel;
}

void AddNameLine(Object& block, PlayerInfoPanel& panel, GameControl& control) {
  Object& line = UiRect::Create(block, "Name").Tall(kLineHeight).Pin(anchor::kTop, {0, -kTightGap}).object;
  // A negative size is taken off the parent's width. Together with the shift by half a portrait,
  // this leaves half a gap on either side: in a block 600 wide with a gap of 20, the line is 440
  // wide and runs from 150, just past the portrait's 140, to 590.
  RectOf(line).size.x = -(kPortraitSize + kGap);
  RectOf(line).offset.x = kPortraitSize / 2;
  panel.playerNameText =
      kit::Caption(line, "Text", {}, Aligned(Outlined(kSmallType), anchor::kLeft), {.right = kLineHeight});
  panel.playerNameText->isPlain = true;
  RectOf(kit::Icon(line, "Pencil", glyphs::Pencil(), 36)).Pin(anchor::kRight, {-kTightGap, 0});
  // Stands at the same end as the pencil and, made later, lies over it. The text keeps 60 free on
  // the right for them.
  Object& tip = kit::Badge(line, "Tip", glyphs::Pencil(), palette::kUiAmber, kLineHeight);
  RectOf(tip).Pin(anchor::kRight);
  auto& wiggle = tip.Add<ScaleAnimation>();
  wiggle.minScale = 0.95f;
  wiggle.maxScale = 1.1f;
  wiggle.maxRotate = {0, 0, 12};
  panel.changePlayerNameTip = tip;
  line.Add<AnimatedButton>().onClick.Listen(control, [&control] { control.OpenPlayerNamePanel(); });
}

// The order of making is the order of drawing: the portrait comes after the ground, whose left
// edge lies hidden behind the portrait's middle.
void AddPlayerBlock(UiManager& ui, GameControl& control) {
  Object& block = hud::SlotOf(*ui.islandPanel, hud::Slot::Player);
  auto& panel = block.Add<PlayerInfoPanel>();
  RectOf(kit::Plate(block, "Ground", palette::kHudGlass, {.radius = 40}))
      .Fill({.left = kPortraitSize / 2, .top = kTightGap, .bottom = kTightGap});
  panel.healthSlider = kit::HudBar(block, "Health", palette::kUiGreen);
  RectOf(*panel.healthSlider)
      .Fill({.left = kPortraitSize + kTightGap, .right = kGap, .top = kBarTop, .bottom = kGap});
  ColorByHealth(*panel.healthSlider);
  AddNameLine(block, panel, control);

  Object& portrait = RectOf(AddPortrait(block, kPortraitSize)).Pin(anchor::kLeft).object;
  Object& level = kit::Plate(portrait, "Level", kWhite, Glossy(palette::kUiAmber)).object;
  RectOf(level).Sized({68, 46}).Pin(anchor::kBottomRight, {kTightGap / 2, -kTightGap / 2});
  panel.playerLevelText = kit::Caption(level, "Text", {}, Outlined(kSmallType, EdgeOf(palette::kUiAmber)));
  ui.playerLevelUpArrowTip = hud::AddHintArrow(panel.healthSlider->object, anchor::kRight);
  // Small enough to bob in the gap between the two corners.
  ui.playerLevelUpArrowTip->SetLocalScale(0.65f);
  // The panel is looked up at the click and not captured, because AddPlayerDataPanel sets it only
  // after this block is built.
  portrait.Add<AnimatedButton>().onClick.Listen(ui, [&ui] {
    ui.playerLevelUpArrowTip->Hide();
    ui.palyerDataPanel->object.Show();
  });
  // The bar, to which the hint points, opens the panel as the portrait does.
  const Vec2 corner = hud::kPlayerCornerSize;
  // The portrait is centred in the block's height, so its top lies this far below the block's. The
  // touch area is placed from the portrait's corner and has to take that off again: with a block
  // 180 high, the portrait's top is at 20, and for a reach of 96 the offset is -76, which is 96
  // below the block's top.
  const float portraitTop = (corner.y - kPortraitSize) / 2;
  // A clear image that only catches touches. As a child of the portrait it passes them to the
  // portrait's button, so that the bar needs no handler of its own.
  UiRect::Create(portrait, "BarArea")
      .Sized({corner.x - kPortraitSize, corner.y - kTightGap - kNameReach})
      .Pin(anchor::kTopLeft, {kPortraitSize, portraitTop - kNameReach})
      .object.Add<Image>(kClear)
      .catchesTouches = true;
  ui.playerInfoPanel = panel;
}

// Binds no handlers, so the children's names are what the rest of the game has to find them by.
// The warning starts hidden, and both a free button and a video button are made.
void BuildNamePanel(Object& root) {
  Object& popup = kit::Modal(root, "起个名字");
  kit::Text(popup, "Des", "这个名字会显示在排行榜上");
  kit::Field(popup, "Input", "输入名字").characterLimit = kLongestName;
  kit::Text(popup, "Warrning", "只能使用汉字、字母、数字和下划线", kWarning).object.Hide();
  kit::Text(popup, "Note", "首次改名免费，之后每次需观看一段视频", kNote);
  kit::TextButton(popup, "ChangeNameButton", "免费改名");
  kit::VideoButton(popup, "AdsButton", "改名", "ChangeName");
  kit::CloseButton(popup);
}

}  // namespace

// The block goes first, which is fine because its handlers reach the player panel through `ui`
// only when they run.
void AddPlayerPanels(UiManager& ui, GameControl& control) {
  AddPlayerBlock(ui, control);
  AddPlayerDataPanel(ui);
}

void RegisterPlayerNamePanel() { Assets::RegisterTemplate("PlayerNamePanel", BuildNamePanel); }

}  // namespace velmarin
