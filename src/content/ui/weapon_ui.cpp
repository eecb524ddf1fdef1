/*
 * Builds the round weapon button under the thumb and the popup that offers a weapon, both drawn
 * with the same amber-rimmed dial. AddSkillButton leaves the button, its rim and its icon on the
 * UiManager, and a press goes straight to the player's robot. The popup is only registered here,
 * and is built when its template is asked for.
 */
#include "content/ui/weapon_ui.h"

#include "actors/robot/robot.h"
#include "content/ui/hud.h"
#include "content/ui/video_buttons.h"
#include "control/game_control.h"
#include "engine/assets/assets.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

// An amber rim around a dark dial with the image "Icon". Returns the rim.
Image& AddDial(Object& button, float iconSize) {
  constexpr float kRimWidth = 16;
  Image& rim = kit::Plate(button, "Rim", palette::kUiAmber);
  rim.fill = Image::Fill::Radial;
  RectOf(kit::Plate(button, "Dial", kWhite, Glossy(palette::kNavy))).Fill(Insets::All(kRimWidth));
  // An icon that the button already has is reused and moved last, or the two new plates would
  // cover it.
  if (Object* icon = button.Find("Icon")) {
    icon->MoveToEnd();
    RectOf(*icon).Sized(Vec2(iconSize)).offset = {};
  } else {
    kit::Icon(button, "Icon", {}, iconSize);
  }
  return rim;
}

void BuildWeaponSupplyPanel(Object& root) {
  constexpr float kEmblemSize = 300;
  Object& popup = kit::Modal(root, {});
  // It looks like the button that will fire the weapon.
  AddDial(UiRect::Create(popup, "SkillButton").Sized(Vec2(kEmblemSize)).object, kEmblemSize * 0.72f);
  kit::Text(popup, "Des");
  kit::Text(popup, "AdsDes", {}, {.size = kBodyType, .color = palette::kTextGood, .wraps = true});
  kit::VideoButton(popup, "AdsButton", "加量装备", "WeaponSupply");
  kit::TextButton(popup, "ConfirmButton", "直接装备");
  kit::CloseButton(popup, "closeBtn");
}

}  // namespace

void AddSkillButton(UiManager& ui) {
  AnimatedButton& button = hud::AddButton(*ui.islandPanel, hud::Slot::Thumb, "Skill", {}, "武器");
  ui.skillFiled = AddDial(button.object, RectOf(button).size.x * 0.68f);
  ui.skillIcon = button.object.At<Image>("Icon");
  // The dial came after the label, so the label goes last again to stay on top.
  button.object.At("Text").MoveToEnd();
  button.object.Hide();
  // The robot is looked up at each press, not when the button is built.
  button.onClick.Listen([] { Game().playerRobot->StartWeapon(); });
  ui.skillButton = button;
}

void RegisterWeaponSupplyPanel() { Assets::RegisterTemplate("WeaponSupplyPanel", BuildWeaponSupplyPanel); }

}  // namespace velmarin
