/*
 * Sets up the two ships at their sites and ties each one to its panel, its sign and its countdown.
 * Two conditions, IsStationReady and IsTradeOpen, are handed over as functions, so that ShowWhile
 * can ask them again as the timers run. Showing or hiding a ship drives the rest: its HUD button
 * appears and its countdown starts when it is shown, and both end when it is hidden. The panels
 * are reached through Ui() at the moment of the click, not while the island is being built.
 */
#include "content/buildings/visitors.h"

#include "buildings/chronosphere_panel.h"
#include "buildings/recycle_panel.h"
#include "buildings/recycle_ship.h"
#include "buildings/spaceship.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/vessels.h"
#include "content/show_while.h"
#include "content/ui/kit.h"
#include "content/ui/nearby.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "ui/ui_manager.h"
#include "ui/widgets/show_hide_events.h"
#include "ui/world_bubble.h"

namespace velmarin {
namespace {

constexpr float kSpaceshipRadius = 3.4f;
constexpr float kSpaceshipReach = 8;
constexpr Vec3 kHullSize{3.6f, 6, 8.5f};
constexpr float kShipReach = 10;

// An icon that bobs over the ship while it has something to offer.
void AddOfferSign(Object& ship, Vec3 place, Sprite icon, std::function<bool()> hasOffer) {
  // Shared by the signs of both ships. The track finds its part by name, so "Disc" must match the
  // name given to the plate below. It starts and ends at zero, which keeps the loop free of a
  // jump.
  static const AnimationGraph bobbing([](AnimationGraph& states) {
    states.Add("Bob", 1.4f).Move("Disc", {{0, kZero}, {0.5f, {0, 22, 0}}, {1, kZero}}).Loop();
  });
  const Template sign{"OfferSign", [icon = std::move(icon)](Object& root) {
                        root.Add<UiRect>().Sized(Vec2(132));
                        kit::Icon(kit::Plate(root, "Disc", kWhite, theme::Chunky(palette::kPaper)).object,
                                  "Icon", icon, 108);
                        root.Add<Animator>(bobbing, Clock::Real);
                      }};
  // The condition governs the child "Offer" alone, so the sign can go while the ship stays.
  ShowWhile(ship.AddChild("Offer", place).Add<WorldBubble>(sign, kZero).object, std::move(hasOffer));
}

// The HUD's button is there, and its countdown runs, while the ship is shown.
void TieCountdown(Object& ship, Ref<AnimatedButton> UiManager::*button, void (GameControl::*start)(),
                  void (GameControl::*stop)()) {
  auto& visit = ship.Add<ShowHideEvents>();
  // The events must keep working for later visits, not just for the first.
  visit.isFrameOnce = false;
  visit.onShown.Listen([button, start] {
    (Ui().*button)->object.Show();
    (Game().*start)();
  });
  visit.onHidden.Listen([button, stop] {
    // A ship is also hidden when the scene is torn down, and by then either manager may be gone.
    if (!UiManager::Instance || !GameControl::Instance) return;
    GameTools::SetObjActive(Ui().*button, false);
    (Game().*stop)();
  });
}

// The collider sits on a child because the hull needs a layer of its own, which leaves the layer
// of the ship's root alone.
Object& AddHull(Object& ship) {
  Object& hull = ship.AddChild("Hull");
  hull.SetLayer(layers::kOther);
  return hull;
}

bool IsStationReady() { return ChronospherePanel::StationTimer().IsOver(); }

// Open to a player who has never traded, whatever the timer says. After the first trade the period
// has to run out.
bool IsTradeOpen() {
  return !GameDataManager::recycleData.hasRecycled || RecyclePanel::PeriodTimer().IsOver();
}

}  // namespace

void AddSpaceship(IslandBuilder& island) {
  static const AnimationGraph scanning([](AnimationGraph& states) {
    states.Add("Scan", 5).Turn("", {{0, kZero}, {1, {0, 360, 0}, Ease::Linear}}).Loop();
  });
  Object& ship = island.AddAt("Spaceship");
  ship.Add<MeshRenderer>(models::LandedSpaceship());
  // The capsule is 4 * 3.4 = 13.6 long.
  AddHull(ship).Add<CapsuleCollider>(kSpaceshipRadius, 4 * kSpaceshipRadius, kUp);
  // The dish has its own object because the empty path in the track turns the animated object
  // itself. On the ship it would swing hull and sign round too.
  Object& dish = ship.AddChild("Dish", models::kSpaceshipDish);
  dish.Add<MeshRenderer>(models::RadarDish());
  dish.Add<Animator>(scanning);

  ShowWhile(effects::HealSparkle(ship.AddChild("Sparkle", {0, 1, -4})).object, IsStationReady);
  AddOfferSign(ship, {0, 4.5f, -3}, icons::Gift(), IsStationReady);
  OfferNearby(MarkNearbyZone(ship.Add<Spaceship>(), kSpaceshipReach),
              {"OpenStation", "飞船补给", icons::Station(), [] { Ui().chronospherePanel->ShowPanel(); }});
  TieCountdown(ship, &UiManager::spaceshipTimerButton, &GameControl::StartSpaceshipTimer,
               &GameControl::StopSpaceshipTimer);
}

void AddNeighbourShip(IslandBuilder& island) {
  static const AnimationGraph riding([](AnimationGraph& states) {
    states.Add("Ride", 5)
        .Move("", {{0, kZero}, {0.3f, kUp * 0.1f}, {0.8f, kDown * 0.08f}, {1, kZero}})
        .Turn("", {{0, {1, 0, -2.5f}}, {0.5f, {-1, 0, 2.5f}}, {1, {1, 0, -2.5f}}})
        .Loop();
  });
  Object& ship = island.AddAt("NeighbourShip");
  // Only the model rocks. Hull, landing point and sign hang from the ship and keep still.
  Object& model = ship.AddChild("Model");
  model.Add<MeshRenderer>(models::NeighbourShip());
  model.Add<Animator>(riding);
  AddHull(ship).Add<BoxCollider>(kHullSize, kUp);
  // Half the hull's width to the left: 3.6 / 2 gives x = -1.8, the side of the ship.
  ship.Add<RecycleShip>().guideArrowPosition = ship.AddChild("Landing", -kRight * kHullSize.x / 2.0f);

  AddOfferSign(ship, {0, 9.5f, 0}, icons::Trade(), IsTradeOpen);
  OfferNearby(AddNearbyZone(ship, kShipReach),
              {"OpenTrade", "与邻居交易", icons::Trade(), [] { Ui().recyclePanel->object.Show(); }});
  TieCountdown(ship, &UiManager::recycleTimerButton, &GameControl::StartRecycleTimer,
               &GameControl::StopRecycleTimer);
}

}  // namespace velmarin
