/*
 * Builds what the interface shows of villagers: the mood bar, the timberjacks' countdown and hire
 * button, the request panel, and two templates for the mood bubble and the first warning of
 * enemies. Presses go out to GameControl or HumanTaskPanel. News comes back through the mood event
 * and the global messages, and is answered here with sounds, a bounce of the icon or a floating
 * text. Widgets that others have to update are stored in `ui`.
 */
#include "content/ui/villager_ui.h"

#include "actors/people/civilian.h"
#include "content/icons.h"
#include "content/people/figure.h"
#include "content/sounds/sounds.h"
#include "content/ui/hud.h"
#include "content/ui/main_canvas.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "ui/human_task_panel.h"
#include "ui/ui_manager.h"
#include "ui/widgets/show_hide_events.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

void AddMoodBar(UiManager& ui, GameControl& control) {
  constexpr float kBarHeight = 46;
  constexpr float kRim = 5;
  Object& line = hud::AddStatusLine(*ui.islandPanel, "Mood", icons::Happy());
  kit::Text(line, "Caption", "友善", Outlined(kBodyType));
  Object& track = RectOf(kit::Plate(line, "Track", palette::kHudInk.WithAlpha(0.6f))).Tall(kBarHeight).object;
  kit::ShareRow(track);
  // The ivory fill is made first and so lies beneath the pink one; it can be seen only where it
  // reaches further. Both get the same rim of 5, which keeps their edges in line.
  ui.humanMoodFiledBG = kit::Plate(track, "Change", palette::kIvory);
  ui.humanMoodFiledImage = kit::Plate(track, "Fill", kWhite, Glossy(palette::kPink));
  for (const auto& fill : {ui.humanMoodFiledBG, ui.humanMoodFiledImage})
    RectOf(*fill).Fill(Insets::All(kRim));
  line.Add<Button>().onClick.Listen(control, [&control] { control.ShowHumanMoodDes(); });
  ui.humanMoodUi = line;

  PlaySound& cheer = PlaySound::OnCall(ui.object, sounds::MoodUp());
  PlaySound& sigh = PlaySound::OnCall(ui.object, sounds::MoodDown());
  control.onMoodAnnounced.Listen(line, [&cheer, &sigh, &face = line.At("Icon")](bool isIncrease) {
    (isIncrease ? cheer : sigh).Play(kZero);
    // The scale is set back to 1 first. Otherwise an announcement during an earlier bounce would
    // start from whatever size the icon had just then.
    Tween::PunchScale(face.SetLocalScale(1), Vec3(0.35f), 0.4f).InRealTime();
  });
}

void AddTimberjackControls(UiManager& ui, GameControl& control) {
  const Object& layer = *ui.islandPanel;
  // Loaded by key and dereferenced at once, so this portrait has to be available before the HUD is
  // built.
  const Sprite portrait = *GameTools::LoadAssetByKey<Sprite>("Icons/Timberjack");
  const hud::Countdown countdown = hud::AddCountdown(layer, hud::Slot::Left, "TimberjackTimer", portrait);
  countdown.button.onClick.Listen(control, [&control] { control.ShowHumanTipsUi(HumanType::Timberjack); });
  ui.timberjackTimerButton = countdown.button;
  ui.timberjackTimerSlider = countdown.bar;
  ui.timberjackTimerSliderText = countdown.text;

  PlaySound& fanfare = PlaySound::OnCall(ui.object, sounds::Recruit());
  // The handler runs for the free use and for a finished video alike. It may capture with [&]
  // because `control`, `ui` and `fanfare` are references to objects that outlive this function; a
  // local value such as `portrait` must not be used in it.
  const AdsButton& hire =
      hud::AddVideoButton(layer, hud::Slot::Right, "HireTimberjacks", icons::Axe(), "雇伐木工", [&] {
        control.AddTimberjackTimerTime();
        control.TimberjactTimeGuideComplete();
        fanfare.Play(kZero);
        ui.ShowFloatText("伐木工来帮忙啦！");
      });
  // The arrow hangs on the free button, not on the video one, so it goes out of sight together
  // with the free offer.
  ui.timberjackArrowTip = hud::AddHintArrow(hire.adsFreeButton->object, anchor::kLeft);
  layer.At("Safe").Add<GlobalMessageEventReceiver>().On(messages::kTimberjackTimeEnd,
                                                        [&ui] { ui.ShowLittleFloatText("伐木工收工了"); });
}

void AddRequestPanel(UiManager& ui) {
  Object& root = AddPanel(ui, "HumanTaskPanel");
  auto& panel = root.Add<HumanTaskPanel>();
  Object& popup = kit::Dialog(root, {});
  // The dialog is made with an empty title, and the label is passed to the panel to fill.
  panel.title = popup.At<Label>("Title");

  Object& speech = kit::Row(kit::Card(popup), "Speech");
  Object& speaker = kit::Column(speech, "Speaker", 0);
  // The speaker keeps a width of 200 and doesn't grow; the text beside it takes the rest of the
  // row through ShareRow.
  RectOf(speaker).Grow(0).size.x = 200;
  Image& portrait = kit::Icon(speaker, "Portrait", {}, 200);
  Label& name = kit::Text(speaker, "Name", {}, kValue);
  panel.des = kit::Text(speech, "Des", {}, Aligned(kBody, anchor::kLeft));
  kit::ShareRow(panel.des->object);
  // One panel serves all requests, so the portrait and the name are read afresh from the owner at
  // each showing. The owner has to be set before the panel is shown; without one, both keep what
  // they had.
  root.Add<ShowHideEvents>().onShown.Listen([&panel, &portrait, &name] {
    if (!panel.owner) return;
    portrait.sprite = VillagerPortrait(panel.owner->object.At<Figure>("Figure").villagerVariant);
    name.text = panel.owner->humanName.ToString();
  });

  panel.resourceRoot = kit::CostList(popup, "Cost");
  kit::Text(popup, "Note", "帮忙会提高友善值，拒绝则会降低", kNote);
  Object& buttons = kit::Row(popup, "Buttons");
  panel.refuseButton = kit::TextButton(buttons, "RefuseButton", "拒绝", kit::Role::Danger);
  panel.refuseButton->onClick.Listen([&panel] { panel.OnRefuseButtonClick(); });
  panel.agreeButton = kit::TextButton(buttons, "AgreeButton", "帮忙");
  panel.agreeButton->onClick.Listen([&panel] { panel.OnAgreeButtonClick(); });
  // The panel is hidden by the time that this is heard.
  panel.agreeSound = PlaySound::OnCall(ui.object, sounds::Agree());
  root.Add<GlobalMessageEventReceiver>().On(messages::kCloseAllPanel, [&root] { root.Hide(); });
  ui.humanTaskPanel = panel;
}

void BuildMoodBubble(Object& root) {
  constexpr float kSize = 104;
  constexpr float kTail = 18;
  // Static, so the graph is built once and shared by all bubbles, and nothing in it may depend on
  // a single one. The empty path means the root, and "Face" and "Face/Sign" must match the
  // children made below. The sign turns to 8 at a quarter and -8 at three quarters, and is back at
  // 0 at both ends, so the loop closes without a jump.
  static const AnimationGraph lively([](AnimationGraph& states) {
    states.Add("Appear", 0.3f).Scale("", {{0, Vec3(0.2f)}, {1, kOne, Ease::OutBack}}).Then("Float");
    states.Add("Float", 1.4f)
        .Move("Face", {{0, kZero}, {0.5f, {0, 8, 0}}, {1, kZero}})
        .Turn("Face/Sign", {{0, kZero}, {0.25f, {0, 0, 8}}, {0.75f, {0, 0, -8}}, {1, kZero}})
        .Loop();
  });
  // 104 wide and 104 + 18 = 122 high: the face is lifted by those 18 to leave room for the tail.
  root.Add<UiRect>().Sized({kSize, kSize + kTail}).Pin(anchor::kBottom);
  const Shape balloon{.radius = 40,
                      .shadowColor = palette::kHudInk.WithAlpha(0.3f),
                      .shadowOffset = {0, -4},
                      .shadowBlur = 8};
  Object& face = RectOf(kit::Plate(root, "Face", kWhite, balloon))
                     .Sized(Vec2(kSize))
                     .Pin(anchor::kBottom, {0, kTail})
                     .object;
  RectOf(kit::Icon(face, "Tail", glyphs::Pointer(), 44))
      .CenterOn(anchor::kBottom, {0, -6})
      .object.SetLocalRotation(Euler(0, 0, 180));
  // Starts without a sprite, at a size of 104 - 24 = 80, which leaves 12 of the face free on each
  // side.
  kit::Icon(face, "Sign", {}, kSize - kGap);
  root.Add<Animator>(lively);
}

// The icon has a fixed width and the text shares what is left, so the texts of successive rows
// begin at the same place.
void AddAdvice(Object& card, std::string name, Sprite icon, std::string text) {
  Object& row = kit::Row(card, std::move(name));
  kit::Icon(row, "Icon", std::move(icon), 140);
  kit::ShareRow(kit::Text(row, "Text", std::move(text), Aligned(kBody, anchor::kLeft)).object);
}

void BuildHumanFirstTips(Object& root) {
  Object& popup = kit::Modal(root, "发现敌人");
  Object& card = kit::Card(popup);
  AddAdvice(card, "Enemies", EnemyPortrait(HumanType::Swordsman), "穿红衣的是敌人，\n一靠近就会攻击你。");
  AddAdvice(card, "Weapons", icons::Missile(), "可以直接踩上去，\n也可以用补给箱里的武器。");
  AddAdvice(card, "Friends", VillagerPortrait(0), "村民和工人是朋友，\n他们不会攻击你。");
  kit::TextButton(popup, "CloseBtn", "知道了");
}

}  // namespace

void AddVillagerUi(UiManager& ui, GameControl& control) {
  AddMoodBar(ui, control);
  AddTimberjackControls(ui, control);
  AddRequestPanel(ui);
}

// Handed out as a value, name and builder together, and not registered here, unlike the tips
// below.
Template MoodBubble() { return {"MoodBubble", BuildMoodBubble}; }

void RegisterHumanFirstTips() { Assets::RegisterTemplate("HumanFirstTips", BuildHumanFirstTips); }

}  // namespace velmarin
