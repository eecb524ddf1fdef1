// The ship that rides at anchor in the palm island's lagoon.
#include "buildings/ship.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/vessels.h"
#include "content/props/props.h"
#include "content/ui/villager_ui.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {
namespace {

constexpr Vec3 kHullSize{4.4f, 8, 11};

// One graph, built on the first call and kept. The first and last keys are equal, so the loop
// closes without a jump, and the lowest point comes before the middle of the roll, so the two
// motions do not look like one.
const AnimationGraph& Swell() {
  static const AnimationGraph kGraph([](AnimationGraph& graph) {
    graph.Add("Ride", 5)
        .Loop()
        .Move("", {{0, kZero}, {0.35f, {0, -0.18f, 0}}, {1, kZero}})
        .Turn("", {{0, {-1, 0, -2.5f}}, {0.5f, {1, 0, 2.5f}}, {1, {-1, 0, -2.5f}}});
  });
  return kGraph;
}

void BuildBubble(Object& root) {
  root.Add<UiRect>().Sized({0, 0});
  MoodBubble().Instantiate(root).At<Image>("Face/Sign").sprite = icons::Trade();
}

}  // namespace

void AddTradingShip(IslandBuilder& island) {
  Object& anchorage = island.AddAt("TradingShip");
  // The layer at which the walker stops, so the robot does not walk into the hull.
  anchorage.SetLayer(layers::kOther);
  anchorage.Add<BoxCollider>(kHullSize);
  anchorage.Add<Ship>().tipUiPrefab = {"ShipTip", BuildBubble};

  Object& hull = anchorage.AddChild("Hull");
  hull.Add<MeshRenderer>(models::TradingShip(), Material{.givesWay = true});
  // Only the hull swings; the collider and the Ship component sit on the anchorage and stay still.
  hull.Add<Animator>(Swell());
}

}  // namespace velmarin
