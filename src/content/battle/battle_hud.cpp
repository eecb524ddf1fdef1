/*
 * Builds the interface of a battle around one HumanBattlePanel: the strengths of both sides, the
 * retreat button, the row for deploying soldiers, and three popups for victory, defeat and
 * retreat. The popups start hidden, and the panel holds the layer of each so that it can show the
 * right one. The controls sit in a part that keeps to the screen's safe area, while the popups
 * hang on the HUD itself and may cover all of it. Pressing retreat pauses the game, and either
 * answer in its popup resumes it.
 */
#include "content/battle/battle_hud.h"

#include "actors/fighters/human_battle.h"
#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/kit.h"
#include "content/ui/main_canvas.h"
#include "content/ui/resource_lists.h"
#include "core/play_sound.h"
#include "ui/battle/human_battle_panel.h"
#include "ui/battle/human_button_item.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;
using kit::Role;

constexpr Vec2 kDeployButtonSize{228, 250};
constexpr Vec2 kStrengthSize{290, 104};

// The builder of one deploy button, given to the panel as a prefab. Portrait and count are left
// empty, to be filled for the kind of soldier that the button stands for.
void BuildDeployButton(Object& root) {
  root.Add<UiRect>().Sized(kDeployButtonSize);
  root.Add<Image>(kWhite, Chunky(palette::kPaper, 44));
  auto& item = root.Add<HumanButtonItem>();
  item.button = root.Add<AnimatedButton>();
  item.humanImage = kit::Icon(root, "Portrait", {}, 196);
  RectOf(*item.humanImage).Pin(anchor::kTop, {0, -kTightGap / 2});
  Object& pill = kit::Plate(root, "Count", kWhite, Glossy(palette::kUiBlue)).object;
  RectOf(pill).Sized({168, 64}).Pin(anchor::kBottom, {0, kTightGap});
  item.countText = kit::Caption(pill, "Text", {}, Outlined(kLargeType, EdgeOf(palette::kUiBlue)));

  PlaySound& march = PlaySound::OnCall(root, sounds::Pop(), 0.2f);
  march.volumeOffset = -0.5f;
  // The sound hangs on the deployment, not on the click, so that holding the button down is heard
  // for each soldier sent out.
  item.onDeployed.Listen([&march] { march.Play(kZero); });
}

// Returns the label of the count alone; the side's name beside it is fixed. Both take their
// outline from the plate's colour.
Label& AddStrength(Object& row, std::string name, std::string side, Color color) {
  Object& plate = kit::Plate(row, std::move(name), kWhite, Chunky(color, 36)).object;
  RectOf(plate).Sized(kStrengthSize);
  plate.Add<LayoutGroup>(LayoutGroup::Kind::Row, kGap);
  kit::Text(plate, "Side", std::move(side), Outlined(kBodyType, EdgeOf(color)));
  return kit::Text(plate, "Count", {}, Outlined(kTitleType, EdgeOf(color)));
}

void AddControls(Object& safe, HumanBattlePanel& panel) {
  Object& strengths = kit::Row(safe, "Strengths", kTightGap);
  RectOf(strengths).FitWidth().Sized({}).Pin(anchor::kTopLeft, {kGap + kTightGap, -kWideGap});
  panel.armyCount = AddStrength(strengths, "Army", "我军", palette::kUiBlue);
  kit::Icon(strengths, "Versus", icons::Attack(), kStrengthSize.y);
  panel.enemyCount = AddStrength(strengths, "Enemy", "敌军", palette::kUiRed);

  AnimatedButton& retreat = kit::TextButton(safe, "RetreatBtn", "撤退", Role::Video, glyphs::Warning());
  RectOf(retreat).Sized({240, kStrengthSize.y}).Pin(anchor::kTopRight, {-kGap - kTightGap, -kWideGap});
  // The sides are narrowed so that icon and text fit the fixed width of 240.
  retreat.object.Require<LayoutGroup>().padding = Insets::Sides(kGap);
  // Fighting stops while the question is open. The pause is lifted by `answer` in AddRetreatPopup.
  retreat.onClick.Listen([&panel] {
    panel.ShowRetreatPanel();
    panel.GamePause(true);
  });

  Object& deploy = kit::Column(safe, "Deploy", kTightGap);
  RectOf(deploy).Pin(anchor::kBottom, {0, kWideGap + kTightGap});
  kit::Text(deploy, "Hint", "点击派出士兵，按住连续派出", Outlined(kBodyType));
  // The row stays empty here: the panel gets it together with the prefab of the buttons that
  // belong in it.
  panel.battleButtonRoot = kit::Row(deploy, "Buttons");
  panel.battleButtonPrefab = {"DeployButton", BuildDeployButton};
}

// Returns the popup of a hidden modal layer.
Object& AddResult(Object& hud, std::string name, std::string title, Ref<Object>& layer) {
  // The layer is hidden before its popup is made, so that nothing of it appears while the HUD is
  // being built.
  layer = UiRect::Create(hud, std::move(name)).object;
  layer->Hide();
  return kit::Modal(*layer, std::move(title));
}

void AddWinPopup(Object& hud, HumanBattlePanel& panel) {
  Object& popup = AddResult(hud, "Win", "战斗胜利", panel.battleWinPanel);
  popup.Add<PlaySound>(sounds::Victory());
  kit::Icon(popup, "Emblem", icons::Rank(), 240);
  kit::Text(popup, "Text", "敌军已被击溃，带上战利品凯旋吧！");
  panel.winResourceRoot = kit::RewardList(popup, "Reward");
  // Tight enough for five tiles in a row.
  Insets& padding = popup.Require<LayoutGroup>().padding;
  padding.left = padding.right = kGap;
  panel.winResourceRoot->object.Require<LayoutGroup>().spacing = 0;
  // The loot is collected first, while the panel is still open, and then the panel is closed.
  kit::TextButton(popup, "GetBtn", "领取").onClick.Listen([&panel] {
    panel.GetWinRes();
    panel.Close();
  });
}

void AddFailPopup(Object& hud, HumanBattlePanel& panel) {
  Object& popup = AddResult(hud, "Fail", "战斗失败", panel.battleFailPanel);
  popup.Add<PlaySound>(sounds::Defeat());
  kit::Badge(popup, "Emblem", glyphs::Cross(), palette::kSlate, 180);
  kit::Text(popup, "Text", "我军全军覆没了\n去兵营多招募些士兵，再来挑战吧");
  kit::TextButton(popup, "CloseBtn", "返回", Role::Secondary).onClick.Listen([&panel] { panel.Close(); });
}

void AddRetreatPopup(Object& hud, HumanBattlePanel& panel) {
  Object& popup = AddResult(hud, "Retreat", "撤退", panel.battleRetreatPanel);
  kit::Text(popup, "Text", "确定要撤退吗？\n活着的士兵会跟你回去，阵亡的不会");
  // What both answers share: the popup goes and the game runs on. The handlers below keep copies
  // of it, since this local is gone by the time they are called.
  const auto answer = [&panel] {
    panel.battleRetreatPanel->Hide();
    panel.GamePause(false);
  };
  Object& buttons = kit::Row(popup, "Buttons");
  // Resuming comes first, so that the game is not left paused once the panel has closed. Then the
  // fighters are cleared away, and last the panel closes.
  kit::TextButton(buttons, "YesBtn", "撤退", Role::Danger).onClick.Listen([&panel, answer] {
    answer();
    // The battle is looked up at the press, because the HUD is built apart from the arena and
    // holds no reference to it.
    HumanBattle::Instance->ClearAllHuman();
    panel.Close();
  });
  kit::TextButton(buttons, "NoBtn", "继续战斗").onClick.Listen(answer);
}

}  // namespace

void AddBattleHud(UiManager& ui) {
  Object& hud = AddPanel(ui, "BattleHud");
  auto& panel = hud.Add<HumanBattlePanel>();
  ui.humanBattlePanel = panel;
  UiRect& safe = UiRect::Create(hud, "Safe");
  safe.staysInSafeArea = true;
  AddControls(safe.object, panel);
  AddWinPopup(hud, panel);
  AddFailPopup(hud, panel);
  AddRetreatPopup(hud, panel);
}

}  // namespace velmarin
