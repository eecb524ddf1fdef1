#include "content/ui/main_canvas.h"

#include "content/icons.h"
#include "content/ui/hud.h"
#include "content/ui/island_hud.h"
#include "content/ui/kit.h"
#include "control/game_control.h"
#include "core/tag_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "ui/ui_manager.h"
#include "ui/world_widget_room.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

Object& AddLayer(Object& canvas, std::string name) { return UiRect::Create(canvas, std::move(name)).object; }

Object& AddHiddenLayer(Object& canvas, std::string name) {
  Object& layer = AddLayer(canvas, std::move(name));
  layer.Hide();
  return layer;
}

// A hidden strip of text, its middle `depth` below the top of `area`. It keeps between the HUD's side
// columns.
Label& AddBanner(Object& area, std::string name, float depth, float type, Color color, Sprite glyph = {}) {
  constexpr float kGlyphSize = 64;
  static const AnimationGraph popIn([](AnimationGraph& states) {
    states.Add("Show", 0.24f).Scale("", {{0, Vec3(0.6f)}, {1, kOne, Ease::OutBack}});
  });
  static const AnimationGraph fadeOut([](AnimationGraph& states) {
    states.Add("Stay", 3).Value("Alpha", {{0.9f, 1}, {1, 0}});
  });
  Object& banner = kit::Row(area, std::move(name));
  banner.Hide();
  RectOf(banner).FitWidth().CenterOn(anchor::kTop, {0, -depth});
  banner.Require<LayoutGroup>().padding = Insets::Sides(kWideGap, kGap);
  banner.Add<Image>(color, Shape{.radius = 52, .border = 4, .borderColor = kWhite.WithAlpha(0.85f)});
  FadeGroup& fade = banner.Add<FadeGroup>();
  // It pops up even in a pause, but its stay is counted in game time.
  banner.Add<Animator>(popIn, Clock::Real);
  float room = hud::kMiddleWidth - 2 * kWideGap;
  if (glyph) {
    kit::Icon(banner, "Icon", std::move(glyph), kGlyphSize, palette::kYellow);
    room -= kGlyphSize + kGap;
  }
  Label& text = kit::Text(banner, "Text", {}, Wrapping(Outlined(type, EdgeOf(color).WithAlpha(1))));
  RectOf(text).FitWidth().maxSize.x = room;
  text.object.Add<Animator>(fadeOut, Clock::Game).Drive("Alpha", [&fade](float alpha) {
    fade.alpha = alpha;
  });
  return text;
}

// Below the HUD's notices, so that a banner never lies over the goal.
void BuildFloatTexts(Object& layer, UiManager& ui) {
  UiRect& safe = UiRect::Create(layer, "Safe");
  safe.staysInSafeArea = true;
  ui.floatText = AddBanner(safe.object, "FloatText", 470, kLargeType, palette::kHudInk.WithAlpha(0.85f));
  // A size smaller, so that the warning stays on one line.
  Label& warning =
      AddBanner(safe.object, "IslandLevelWarning", 630, kBodyType, palette::kRed, glyphs::Warning());
  warning.text = "岛屿等级高于你，请小心！";
  ui.islandLevelWarrning = warning.object.Parent();
}

void BuildLoadingPanel(Object& panel, UiManager& ui) {
  static const AnimationGraph floating([](AnimationGraph& states) {
    states.Add("Float", 2).Move("Island", {{0, kZero}, {0.5f, {0, 24, 0}}, {1, kZero}}).Loop();
  });
  panel.Add<Image>(kWhite, Shape{.top = palette::kDeepSea, .bottom = palette::kShallows}).catchesTouches =
      true;
  constexpr Vec2 kEmblem{0, 180};
  for (const float size : {880, 680, 480}) {
    RectOf(kit::Plate(panel, "Ripple", kWhite.WithAlpha(0.1f))).Sized(Vec2(size)).offset = kEmblem;
  }
  RectOf(kit::Icon(panel, "Island", icons::LargeIsland(), 380)).offset = kEmblem;
  RectOf(kit::HudBar(panel, "Bar", palette::kUiAmber, 56)).Sized({720, 56}).offset.y = -400;
  ui.loadingText = kit::Caption(panel, "Text", {}, Outlined(kBodyType));
  RectOf(*ui.loadingText).Tall(kTitleType).offset.y = -480;
  panel.Add<Animator>(floating, Clock::Real);
  ui.LoadingPanel = panel;
}

}  // namespace

UiManager& BuildMainCanvas(Object& scene, GameControl& control) {
  Object& canvas = AddLayer(scene, "Canvas");
  canvas.tag = TagManager::CanvasRoot;
  canvas.Add<Canvas>();
  UiManager& ui = canvas.Add<UiManager>();

  Object& world = AddLayer(canvas, "WorldWidgets");
  ui.worldWidgetRoom = world.Add<WorldWidgetRoom>();
  // The bars lie lowest: the wood that a felling pays rises right through its bar.
  ui.itemHealthUiRoot = AddLayer(world, "HealthBars");
  control.uiObjectPoolRoot = AddLayer(world, "Pools");
  ui.islandTipsUiRoot = AddLayer(world, "IslandMarkers");

  ui.islandPanel = AddLayer(canvas, "IslandHud");
  BuildIslandHud(ui, control);
  ui.mapPanel = AddHiddenLayer(canvas, "MapHud");
  AddLayer(canvas, "Panels");
  ui.tipsRoot = AddLayer(canvas, "Tips");
  // In front of the panels and the tips, which would otherwise cut into them. The messages rise clear of
  // whatever those hold open.
  BuildFloatTexts(AddLayer(canvas, "FloatTexts"), ui);
  ui.littleFloatTextRoot =
      UiRect::Create(canvas, "Messages").Sized({}).Pin(anchor::kCenter, {0, -200}).object;
  BuildLoadingPanel(AddHiddenLayer(canvas, "Loading"), ui);
  ui.StopTouhPanel = AddHiddenLayer(canvas, "StopTouch");
  ui.StopTouhPanel->Add<Image>().catchesTouches = true;
  return ui;
}

Object& AddPanel(UiManager& ui, const char* name) { return AddHiddenLayer(ui.object.At("Panels"), name); }

}  // namespace velmarin
