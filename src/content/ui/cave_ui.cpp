/*
 * Builds the cave panel and the template for a miner's speech bubble. The panel starts from
 * AddBuildingDialog, hands its widgets to the CavePanel component and uses onFilled to refresh
 * what depends on the stored ore. The bubble is only described here; its lambda builds the objects
 * on the root it is given.
 */
#include "content/ui/cave_ui.h"

#include "buildings/cave_panel.h"
#include "content/sounds/sounds.h"
#include "content/ui/building_panels.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "core/game_data_manager.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "ui/ui_manager.h"

namespace velmarin {

using namespace theme;
using kit::RectOf;

void AddCavePanel(UiManager& ui) {
  constexpr float kBarHeight = 36;
  Object& popup = AddBuildingDialog(ui, "CavePanel", "矿洞");
  auto& panel = popup.Parent()->Add<CavePanel>();
  Object& level = kit::Card(popup, "Level");
  panel.levelText = kit::Text(level, "Text", {}, kValue);
  panel.levelSlider = kit::Bar(level, "Experience", palette::kUiGreen, kBarHeight);
  kit::Text(level, "Hint", "收取矿石可获得经验，升级后储量更大", kNote);

  Object& store = kit::Card(popup, "Store");
  panel.capacityText = kit::StatRow(store, "Capacity", "矿石储量");
  Slider& fill = kit::Bar(store, "Fill", palette::kUiAmber, kBarHeight);
  panel.resourceRoot = kit::RewardList(popup, "Pile");

  Object& buttons = kit::Row(popup, "Buttons");
  AdsButton& twice = kit::VideoButton(buttons, "DoubleResButton", "双倍", "CaveDouble");
  panel.getResButton = kit::TextButton(buttons, "GetButton", "收下");
  panel.getItemSound = PlaySound::OnCall(panel.object, sounds::Coins());

  twice.onPlayedAds.Listen([&panel] { panel.OnGetDoubleResButtonClick(); });
  panel.getResButton->onClick.Listen([&panel] { panel.OnGetResButtonClick(); });
  // The cave's data is static, so each fill reads the current amount: 30 of 120 is a quarter. With
  // nothing stored, the doubling video is off.
  panel.onFilled.Listen([&fill, &twice] {
    const CaveData& cave = GameDataManager::caveData;
    fill.SetValue(Ratio(cave.GetResCount(), cave.GetCapacity()));
    twice.SetActive(cave.GetResCount() > 0);
  });
  ui.cavePanel = panel;
}

// The builder can run after this call has returned, so it captures the picture and the words by
// copy.
Template CallBubble(Sprite picture, std::string words) {
  return {
      "CallBubble", [picture, words](Object& root) {
        // One graph, made for the first bubble, serves them all. It finds its target by the name
        // "Balloon", which must match the plate below, and it starts and ends at zero so that the
        // loop has no jump.
        static const AnimationGraph bob([](AnimationGraph& states) {
          states.Add("Bob", 1.2f).Move("Balloon", {{0, kZero}, {0.5f, kUp * 14.0f}, {1, kZero}}).Loop();
        });
        constexpr Vec2 kSize{330, 124};
        constexpr float kTail = 18;
        const Shape shape{.radius = 44,
                          .shadowColor = palette::kHudInk.WithAlpha(0.45f),
                          .shadowOffset = {0, -4},
                          .shadowBlur = 12};
        // The root is 330 by 142: the balloon takes the upper 124 and leaves 18 for the tail.
        // Tail, picture and words are children of the balloon, so they bob with it.
        root.Add<UiRect>().Sized(kSize + Vec2(0, kTail)).Pin(anchor::kBottom);
        Object& balloon =
            RectOf(kit::Plate(root, "Balloon", palette::kPaper, shape)).Sized(kSize).Pin(anchor::kTop).object;
        // The glyph points up, hence the half turn. Centred near the lower edge in the balloon's
        // own colour, it merges with the plate.
        RectOf(kit::Icon(balloon, "Tail", glyphs::Pointer(), 44, palette::kPaper))
            .CenterOn(anchor::kBottom, {0, -6})
            .object.SetLocalRotation(Euler(0, 0, 180));
        // The picture starts at kGap and is kSize.y - kGap wide, so it ends at kSize.y, where the
        // words begin.
        RectOf(kit::Icon(balloon, "Picture", picture, kSize.y - kGap)).Pin(anchor::kLeft, {kGap, 0});
        kit::Caption(balloon, "Words", words, kValue, {.left = kSize.y, .right = kTightGap});
        root.Add<Animator>(bob);
      }};
}

}  // namespace velmarin
