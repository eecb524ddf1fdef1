/*
 * Builds the counters that show an amount of a resource, and the lists that are made of them.
 * There are two looks: a pill for the stock on the HUD, and a tile for costs and rewards. Each
 * list is a grid with a ResourceItemRoot, which gets the builder of its counters as a template,
 * while CostTile and ResourceTile build a single counter on the spot. A ResourceItemUI on each
 * counter's root holds the icon and labels that change.
 */
#include "content/ui/resource_lists.h"

#include "content/ui/kit.h"
#include "control/game_control.h"
#include "engine/animation/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/fade_group.h"
#include "ui/animated_button.h"

namespace velmarin::kit {
namespace {

using namespace theme;

// Three to a row in the HUD's notices.
constexpr Vec2 kPillSize{208, 68};
// Larger than the pill is high, so the icon juts out by 10 above and below.
constexpr float kPillIconSize = 88;
constexpr float kTileSize = 148;
constexpr float kCountHeight = 56;
constexpr float kStockBarRoom = 20;

// One graph, made on the first call and shared by all stock counters. It runs from Show through
// Stay to Hide and calls back into the counter by the names of its events.
const AnimationGraph& StockCounterStates() {
  static const AnimationGraph graph([](AnimationGraph& states) {
    // Hide is Show backwards, so that a counter can turn round halfway.
    states.Add("Show", 0.2f)
        .Scale("", {{0, Vec3(0.6f)}, {1, kOne}})
        .Value("Alpha", {{0, 0}, {1, 1}})
        .Raise(0.5f, "CheckAddText")
        .Then("Stay");
    // Times are shares of the 4 seconds: the icon is largest at 0.08 s and back to its size at
    // 0.28 s, and the text of the change is cleared at 2 s. Hide follows only while "Static" is
    // false, so a counter that is set static stays in view.
    states.Add("Stay", 4)
        .Scale("Icon", {{0, kOne}, {0.02f, Vec3(1.2f)}, {0.07f, kOne}})
        .Move("Change", {{0, {0, -10, 0}}, {0.06f, kZero, Ease::OutBack}})
        .Raise(0, "CheckAddText")
        .Raise(0.5f, "ClearAddText")
        .Then("Hide", {{"Static", false}});
    states.Add("Hide", 0.2f)
        .Scale("", {{0, kOne}, {1, Vec3(0.6f)}})
        .Value("Alpha", {{0, 1}, {1, 0}})
        .Raise(1, "OnAnimEnd");
  });
  return graph;
}

// The icon's middle is 34 from the left, half the pill's height, so the icon spans -10 to 78. The
// ground starts a gap further in, which lets the icon stand out over its left end.
ResourceItemUI& BuildPill(Object& root, Color ground, TextStyle style) {
  root.Add<UiRect>().Sized(kPillSize);
  RectOf(Plate(root, "Ground", ground)).Fill({.left = kGap});
  Image& icon = Icon(root, "Icon", {}, kPillIconSize);
  RectOf(icon).CenterOn(anchor::kLeft, {kPillSize.y / 2, 0});
  Label& count = Caption(root, "Count", {}, style, {.left = kPillSize.y + kTightGap, .right = kGap});
  ResourceItemUI& counter = root.Add<ResourceItemUI>();
  counter.itemImage = icon;
  counter.countText = count;
  return counter;
}

// The square tile fills the top 148 and the count the 56 below it. Only `width` varies, to give
// longer counts more room, while the tile stays the same size in the middle.
ResourceItemUI& BuildTile(Object& root, float width) {
  root.Add<UiRect>().Sized({width, kTileSize + kCountHeight});
  const Shape frame{.radius = 36, .bottom = palette::kPaper, .border = 5, .borderColor = palette::kPaperEdge};
  Object& tile = RectOf(Plate(root, "Tile", kWhite, frame)).Sized(Vec2(kTileSize)).Pin(anchor::kTop).object;
  Image& tint = Plate(tile, "Tint", kWhite, {.radius = 26, .top = kClear, .bottom = kWhite.WithAlpha(0.55f)});
  // Inset by 10 on every side. The tint's radius of 26 is the frame's 36 less that inset, which
  // keeps the corners concentric.
  RectOf(tint).Fill(Insets::All(10));
  Image& icon = Icon(tile, "Icon", {}, kTileSize - kGap);
  Label& count = Caption(root, "Count", {}, kValue);
  RectOf(count).Tall(kCountHeight).Pin(anchor::kBottom);
  ResourceItemUI& counter = root.Add<ResourceItemUI>();
  counter.bg = tint;
  counter.itemImage = icon;
  counter.countText = count;
  return counter;
}

// Differs from a plain tile only in the scale animation.
void BuildRewardCounter(Object& root) { BuildTile(root, kTileSize + kGap).isDoScaleAnim = true; }

void BuildCostCounter(Object& root) {
  // Wider than a reward's tile, as its count is shown together with the stock.
  ResourceItemUI& counter = BuildTile(root, 232);
  // The count starts in the colour for a cost that is not met, and the counter gets the other
  // colour to change to.
  counter.countText->style.color = palette::kTextBad;
  counter.isChangeTextColor = true;
  counter.readyColor = palette::kTextGood;
  // Both marks take the same corner and start hidden, so the counter must show no more than one of
  // them at a time.
  const auto addMark = [&root](std::string name, Sprite glyph, Color color) -> Image& {
    Object& mark = Badge(root.At("Tile"), std::move(name), std::move(glyph), color, 56);
    RectOf(mark).CenterOn(anchor::kTopRight, Vec2(-kTightGap));
    mark.Hide();
    return mark.Require<Image>();
  };
  counter.readyImage = addMark("Ready", glyphs::Tick(), palette::kUiGreen);
  counter.notReadyImage = addMark("NotReady", glyphs::Cross(), palette::kUiRed);
}

// The icon tells of its kind, and the count beside it shows every stock. Each is reached across the least
// touch size: the icon from its middle, the count from there on.
void BuildStockCounter(Object& root) {
  ResourceItemUI& counter = BuildPill(root, palette::kHudGlass, Outlined(kBodyType));
  // Begins where the icon's touch area ends. With a least touch size of 100, the icon's area runs
  // from -16 to 84 about its middle at 34, and this one, centred on 134, from 84 to 184.
  UiRect::Create(root, "ShowAll")
      .Sized({Control::kMinTouchSize, kPillSize.y})
      .CenterOn(anchor::kLeft, {kPillSize.y / 2 + Control::kMinTouchSize, 0})
      .object.Add<AnimatedButton>()
      .onClick.Listen([] { Game().ShowAllRes(); });
  // The line of text that tells of a change. It starts empty and is raised by a gap over the
  // pill's top right corner; the animation's events fill and clear it.
  counter.addText = Caption(
      root, "Change", {}, Aligned(Outlined(kSmallType, palette::kHudInk, palette::kYellow), anchor::kRight));
  RectOf(*counter.addText).Sized({kPillSize.x, kBodyType}).Pin(anchor::kTopRight, {-kTightGap, kGap});
  FadeGroup& fade = root.Add<FadeGroup>();
  // In real time, as rewards are collected under a pause.
  root.Add<Animator>(StockCounterStates(), Clock::Real)
      .Drive("Alpha", [&fade](float alpha) { fade.alpha = alpha; })
      .On("CheckAddText", [&counter] { counter.CheckAddText(); })
      .On("ClearAddText", [&counter] { counter.ClearAddText(); })
      .On("OnAnimEnd", [&counter] { counter.OnAnimEnd(); });
}

// Makes no counters itself. The builder goes into the template, from which the list makes them as
// it needs them.
ResourceItemRoot& List(Object& parent, std::string name, Template::Builder buildCounter) {
  ResourceItemRoot& list = Grid(parent, std::move(name)).Add<ResourceItemRoot>();
  list.counterTemplate = Template("Counter", std::move(buildCounter));
  return list;
}

}  // namespace

// Counts are shown against the whole stock, which is what tells a met cost from one that is not.
ResourceItemRoot& CostList(Object& parent, std::string name) {
  ResourceItemRoot& list = List(parent, std::move(name), BuildCostCounter);
  list.isCountWithAll = true;
  return list;
}

ResourceItemRoot& RewardList(Object& parent, std::string name) {
  return List(parent, std::move(name), BuildRewardCounter);
}

// One cost counter outside a list. The builder returns nothing, as a template's builder does, so
// the component is fetched from the tile afterwards.
ResourceItemUI& CostTile(Object& parent, std::string name) {
  Object& tile = parent.AddChild(std::move(name));
  BuildCostCounter(tile);
  return tile.Require<ResourceItemUI>();
}

// A tile without marks or animation, a little wider than a reward's.
ResourceItemUI& ResourceTile(Object& parent, std::string name) {
  return BuildTile(parent.AddChild(std::move(name)), kTileSize + kWideGap);
}

ResourceItemRoot& StockBar(Object& parent, std::string name) {
  ResourceItemRoot& bar = List(parent, std::move(name), BuildStockCounter);
  // Room under the counts, so that they and the notice below, of one line or more, are each reached across
  // the least touch size.
  bar.object.Require<LayoutGroup>().padding.bottom = kStockBarRoom;
  return bar;
}

}  // namespace velmarin::kit
