/*
 * Builds the containers of a panel: popups, and the groups that lay out their children. Rows,
 * columns, grids, cards and sheets come from Group; Modal adds a backdrop, a ribbon and an
 * animation to a Sheet, and Dialog adds a close button to a Modal. ShareRow looks at the parent's
 * layout at the time of the call, so a part created before that layout gets no share.
 */
#include "content/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/ui/fade_group.h"

namespace velmarin::kit {
namespace {

using namespace theme;
using Kind = LayoutGroup::Kind;

constexpr float kPopupWidth = 920;
// The ribbon is 124 high with its middle 4 above the popup's edge, so it reaches 58 down and
// leaves 50 clear before the content.
constexpr float kRibbonClearance = 108;
constexpr Vec2 kRibbonSize{580, 124};
constexpr Color kRibbonColor = palette::kUiTeal;

// "Popup" and "Alpha" must match the child and the driven value in Modal. One graph serves the
// animators of all modals.
const AnimationGraph& PopIn() {
  static const AnimationGraph graph([](AnimationGraph& states) {
    states.Add("Show", 0.25f)
        .Scale("Popup", {{0, Vec3(0.8f)}, {1, kOne, Ease::OutBack}})
        .Value("Alpha", {{0, 0.2f}, {0.5f, 1, Ease::OutQuad}});
  });
  return graph;
}

Object& Group(Object& parent, std::string name, Kind kind, float spacing, Insets padding = {}) {
  UiRect& rect = UiRect::Create(parent, std::move(name)).FitHeight();
  ShareRow(rect.object);
  return rect.object.Add<LayoutGroup>(kind, spacing, padding).object;
}

void AddRibbon(Object& popup, std::string title) {
  const auto onTopEdge = [](const Component& part, Vec2 size, Vec2 offset) {
    RectOf(part).Sized(size).CenterOn(anchor::kTop, offset).IgnoreLayout();
  };
  constexpr Vec2 kMiddle{0, 4};
  // Added before the ribbon so as to lie behind it; being 96 wider, it shows 48 at either end.
  onTopEdge(Plate(popup, "RibbonEnds", kWhite, Glossy(kRibbonColor.Shaded(0.68f), 26)),
            kRibbonSize + Vec2(96, -40), kMiddle - Vec2(0, 12));
  onTopEdge(Plate(popup, "Ribbon", kWhite, Chunky(kRibbonColor, 36)), kRibbonSize, kMiddle);
  onTopEdge(Caption(popup, "Title", std::move(title), Outlined(kTitleType, EdgeOf(kRibbonColor))),
            kRibbonSize - Vec2(kWideGap, 0), kMiddle + Vec2(0, 2));
}

}  // namespace

bool IsRow(const Object& group) {
  const LayoutGroup* layout = group.Get<LayoutGroup>();
  return layout && layout->kind == Kind::Row;
}

void ShareRow(const Object& part) {
  if (IsRow(*part.Parent())) RectOf(part).Grow();
}

Object& Sheet(Object& parent, std::string name) {
  Object& sheet = Group(parent, std::move(name), Kind::Column, kGap, Insets::All(kWideGap));
  RectOf(sheet).Sized({kPopupWidth, 0});
  const Shape paper{.radius = 60,
                    .bottom = Color::Hex(0xFFF8EA),
                    .border = 8,
                    .shadowColor = palette::kPaperEdge,
                    .shadowOffset = {0, -16}};
  // Touches on the paper stop here and do not reach what lies behind it.
  sheet.Add<Image>(palette::kPaper, paper).catchesTouches = true;
  return sheet;
}

Object& Modal(Object& root, std::string title) {
  root.GetOrAdd<UiRect>();
  root.Add<Image>(palette::kHudInk.Shaded(0.6f).WithAlpha(0.66f)).catchesTouches = true;
  Object& popup = Sheet(root, "Popup");
  Insets& padding = popup.Require<LayoutGroup>().padding;
  padding.top = kRibbonClearance;
  // Adds to the kWideGap that Sheet has set, whereas the top padding is replaced.
  padding.bottom += kTightGap;
  AddRibbon(popup, std::move(title));
  FadeGroup& fade = root.Add<FadeGroup>();
  // Real time lets the popup appear while the game is paused. The callback holds a reference to
  // the fade, which lives on the same object as the animator.
  root.Add<Animator>(PopIn(), Clock::Real).Drive("Alpha", [&fade](float alpha) { fade.alpha = alpha; });
  return popup;
}

AnimatedButton& CloseButton(Object& popup, std::string name) {
  AnimatedButton& button = IconButton(popup, std::move(name), glyphs::Cross(), Role::Danger, 104);
  RectOf(button).CenterOn(anchor::kTopRight, {-kGap, -kTightGap}).IgnoreLayout();
  return button;
}

Object& Dialog(Object& root, std::string title) {
  Object& popup = Modal(root, std::move(title));
  // Hides the root and does not destroy it, so the dialog can be shown again.
  CloseButton(popup).onClick.Listen([&root] { root.Hide(); });
  return popup;
}

Object& Column(Object& parent, std::string name, float spacing) {
  return Group(parent, std::move(name), Kind::Column, spacing);
}

Object& Row(Object& parent, std::string name, float spacing) {
  return Group(parent, std::move(name), Kind::Row, spacing);
}

Object& Grid(Object& parent, std::string name, float spacing) {
  return Group(parent, std::move(name), Kind::Grid, spacing);
}

Object& Card(Object& parent, std::string name) {
  Object& card =
      Group(parent, std::move(name), Kind::Column, kTightGap, Insets::Sides(kGap + kTightGap, kGap));
  return card.Add<Image>(palette::kPaperShade, kWell).object;
}

// It has no content; its share of the spare width is what separates its neighbours.
void Spacer(Object& row) { UiRect::Create(row, "Spacer").Grow(); }

}  // namespace velmarin::kit
