/*
 * Builds three pieces of the map's interface: the sheet about an island, the marker for an island,
 * and the popup for a new level. Each builder makes its widgets and stores them in the fields of a
 * panel component, which works with them from then on. The sheet is built at once under a given
 * column, while the other two are registered as templates. Animations find their targets by path,
 * so renaming or moving a child means changing its graph as well.
 */
#include "content/map/island_panels.h"

#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/kit.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/pools/pool_object_control.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/fade_group.h"
#include "ui/island_data_panel.h"
#include "ui/island_level_up_panel.h"
#include "ui/island_tips_ui.h"
#include "ui/resource_item_root.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

constexpr TextStyle kOnTheLeft = Aligned(kValue, anchor::kLeft);

// Also sets the gap between yields in AddPanelHeading: 92 and the gap add up to kMinTouchSize from
// one icon to the next.
constexpr float kYieldSize = 92;

// The icon starts without a picture, and ResourceItemUI holds it so that one can be set for each
// resource.
void BuildYieldIcon(Object& root) {
  root.Add<UiRect>().Sized(Vec2(kYieldSize));
  kit::Plate(root, "Ground", palette::kPaperShade);
  root.Add<ResourceItemUI>().itemImage = kit::Icon(root, "Icon", {}, 84);
}

void AddPanelHeading(Object& sheet, IslandDataPanel& panel) {
  Object& heading = kit::Row(sheet, "Heading", kTightGap);
  panel.islandNameText =
      kit::Text(heading, "Name", {}, Aligned({.size = kTitleType, .color = palette::kText}, anchor::kLeft));
  // Takes up the room between the name and the yields, which pushes the yields to the right edge.
  kit::Spacer(heading);
  // Apart enough that a tap on each icon explains its own kind.
  Object& yields = kit::Row(heading, "Yields", Control::kMinTouchSize - kYieldSize);
  panel.resourceRoot = RectOf(yields).FitWidth().Grow(0).object.Add<ResourceItemRoot>();
  // The row is built empty. ResourceItemRoot gets the template from which to make its icons.
  panel.resourceRoot->counterTemplate = Template("Yield", BuildYieldIcon);
}

// Fills the card for an island that has been visited. The caller keeps the returned card as
// `panel.known`.
Object& AddKnownFacts(Object& sheet, IslandDataPanel& panel) {
  Object& card = kit::Card(sheet, "Known");
  Object& level = kit::Row(card, "Level");
  panel.islandLevelText = kit::Text(level, "Text", {}, kOnTheLeft);
  RectOf(*panel.islandLevelText).FitWidth().Grow(0);
  panel.islandLevelSlider = kit::Bar(level, "Experience", palette::kUiAmber, 40);
  // The panel sits on the sheet that this button belongs to, so the captured reference lasts as
  // long as the button does.
  kit::IconButton(level, "Help", glyphs::Question(), kit::Role::Secondary, 64).onClick.Listen([&panel] {
    panel.ShowLevelDes();
  });

  Object& earning = kit::Row(card, "Earning", kTightGap);
  panel.islandEarningText = kit::Text(earning, "Now", {}, kOnTheLeft);
  RectOf(*panel.islandEarningText).FitWidth().Grow(0);
  kit::Icon(earning, "Wood", icons::Wood(), 60);
  kit::Spacer(earning);
  panel.islandNextEarningText = kit::Text(
      earning, "Next", {}, Aligned({.size = kSmallType, .color = palette::kTextFaint}, anchor::kRight));

  Object& trees = kit::Row(card, "Trees", kTightGap);
  kit::Icon(trees, "Icon", icons::Tree(), 64);
  // The bar has to be stored first, because the text on the next line is placed on it.
  panel.treeGrowSlider = kit::Bar(trees, "Bar");
  panel.treeGrowText = kit::BarText(*panel.treeGrowSlider);
  return card;
}

// Signs start hidden. The marker keeps the returned object so that it can show each sign when it
// applies.
Object& AddMarkerSign(Object& parent, std::string name, Sprite glyph, Color color, float size) {
  Object& sign = kit::Badge(parent, std::move(name), std::move(glyph), color, size);
  sign.Hide();
  return sign;
}

void BuildMarker(Object& root) {
  // Built once and shared by all markers. "Root/Signs" and "Predicted" are paths from the marker's
  // root object and must match the names given below.
  static const AnimationGraph bob([](AnimationGraph& states) {
    // The hop starts and ends at zero, so the loop repeats without a jump.
    const AnimationGraph::Keys hop{{0, kZero}, {0.5f, {0, 14, 0}}, {1, kZero}};
    states.Add("Bob", 1.2f).Move("Root/Signs", hop).Move("Predicted", hop).Loop();
  });
  root.SetLayer(layers::kWorldUi);
  root.Add<UiRect>().Sized({210, 64});
  root.Add<PoolObjectControl>();
  root.Add<FadeGroup>();
  IslandTipsUi& marker = root.Add<IslandTipsUi>();
  // Made before the progress bar and the row of signs, since both hang under it.
  marker.root = UiRect::Create(root, "Root").object;

  Object& progress = UiRect::Create(*marker.root, "Progress").Fill({.left = kGap}).object;
  marker.slider = kit::HudBar(progress, "Bar", kWhite, 34);
  marker.sliderColor = palette::kUiGreen;
  Object& level = kit::Badge(progress, "Level", {}, palette::kUiAmber, 68);
  RectOf(level).CenterOn(anchor::kLeft);
  marker.levelText = kit::Caption(level, "Text", {}, Outlined(kBodyType, EdgeOf(palette::kUiAmber)));

  Object& signs = RectOf(kit::Row(*marker.root, "Signs", kTightGap)).Pin(anchor::kBottom, {0, 60}).object;
  marker.location = AddMarkerSign(signs, "Location", glyphs::RobotFace(), palette::kUiBlue, 88);
  marker.warring = AddMarkerSign(signs, "Warning", glyphs::Warning(), palette::kUiRed, 76);
  // Hangs on the outer root, not under "Root", so hiding `marker.root` does not hide it. For the
  // same reason it needs its own movement in the graph.
  marker.predictedImage = AddMarkerSign(root, "Predicted", glyphs::Star(), palette::kViolet, 84);
  RectOf(*marker.predictedImage).offset.y = kGap;
  root.Add<Animator>(bob, Clock::Real);
}

void BuildLevelUp(Object& root) {
  // "Arrow" is looked up from the emblem, which is where the animator goes.
  static const AnimationGraph cheer([](AnimationGraph& states) {
    states.Add("Cheer", 1.2f).Move("Arrow", {{0, kZero}, {0.5f, {0, 20, 0}}, {1, kZero}}).Loop();
  });
  auto& panel = root.Add<IslandLevelUpPanel>();
  Object& popup = kit::Modal(root, "岛屿升级");
  // Below the float text, which stays up for as long as the pause.
  RectOf(popup).offset.y = -310;
  // kit::Modal has already made the title, so it is looked up by name instead of being built here.
  panel.title = popup.At<Label>("Title");
  Object& emblem = kit::Icon(popup, "Emblem", icons::LargeIsland(), 340).object;
  RectOf(kit::Badge(emblem, "Arrow", glyphs::Arrow(), palette::kUiGreen, 112))
      .CenterOn(anchor::kRight, {0, -60});
  // Runs on real time, so the arrow keeps moving during the pause.
  emblem.Add<Animator>(cheer, Clock::Real);
  panel.levelText = kit::Text(popup, "Level", {}, {.size = kTitleType, .color = palette::kText});
  panel.des = kit::Text(kit::Card(popup), "Des");
  // Closing goes through the panel's Release rather than destroying the popup here. The panel is
  // on the root above the button, so the reference stays valid while the button exists.
  kit::TextButton(popup, "CloseBtn", "太棒了").onClick.Listen([&panel] { panel.Release(); });
  popup.Add<PlaySound>(sounds::LevelUp());
}

}  // namespace

// Returns the panel so that the caller can go on to wire it up. The sheet starts hidden.
IslandDataPanel& AddIslandDataPanel(Object& column) {
  // The empty path means the sheet itself. It grows from 0.92, and OutBack carries it slightly
  // past full size before it settles.
  static const AnimationGraph rise([](AnimationGraph& states) {
    states.Add("Show", 0.2f).Scale("", {{0, Vec3(0.92f)}, {1, kOne, Ease::OutBack}});
  });
  Object& sheet = kit::Sheet(column, "IslandPanel");
  sheet.Hide();
  // Copies the column's width as it is now; a later change to the column is not followed.
  RectOf(sheet).size.x = RectOf(column).size.x;
  sheet.Require<LayoutGroup>().padding.top = kGap + kTightGap;
  sheet.Add<Animator>(rise, Clock::Real);

  auto& panel = sheet.Add<IslandDataPanel>();
  AddPanelHeading(sheet, panel);
  panel.known = AddKnownFacts(sheet, panel);
  // Both cards are built side by side, and the panel holds each of them, so it can switch between
  // an island that is known and one that is not.
  panel.unKnown = kit::Card(sheet, "Unknown");
  kit::Text(*panel.unKnown, "Text", "还没有人踏上过这座岛\n登岛看看那里有什么吧");
  // No listener is attached here, unlike the help button, so pressing it does nothing until some
  // other code adds one.
  panel.enterButton = kit::TextButton(sheet, "EnterButton", "前往");
  return panel;
}

// Must run before either template is asked for. The names are the keys for finding them, so a
// change here has to be made wherever they are looked up.
void RegisterIslandPanels() {
  Assets::RegisterTemplate("IslandTipsUi", BuildMarker);
  Assets::RegisterTemplate("IslandLevelUpPanel", BuildLevelUp);
}

}  // namespace velmarin
