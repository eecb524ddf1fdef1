/*
 * Sets up a cave behind a breakable stone door, a miner with a find, heaps of ore and a spawner
 * for six miners. The miners are held back until Free runs, either on the message that the door
 * has broken or when the Cave reports that it was found open. The entrance offers the cave panel
 * without a condition, the ore heaps only once caveData says that the door is broken.
 */
#include "content/buildings/mine.h"

#include "actors/people/human_ground.h"
#include "actors/people/miner.h"
#include "buildings/cave.h"
#include "buildings/stone_door.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/mine.h"
#include "content/palette.h"
#include "content/people/figure.h"
#include "content/sounds/sounds.h"
#include "content/ui/cave_ui.h"
#include "content/ui/nearby.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/layers.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/render/mesh_renderer.h"
#include "ui/world_bubble.h"
#include "world/nature/ore.h"

namespace velmarin {
namespace {

constexpr int kMiners = 6;

bool IsOpen() { return GameDataManager::caveData.isStoneDoorBreak; }

// Leaving isOffered empty sets no condition, as the entrance does.
void OfferPanel(Interaction& zone, std::function<bool()> isOffered = {}) {
  OfferNearby(zone,
              {"OpenCave", "矿洞", icons::IronOre(), [] { Game().ShowCavePanel(); }, std::move(isOffered)});
}

void BuildRubble(Object& effect) {
  effects::Chips(effect.AddChild("Slabs", kUp * 2.0f).SetLocalScale(3.2f), palette::kStone);
  effects::Chips(effect.AddChild("Shards", kUp * 2.5f).SetLocalScale(2), palette::kStoneLight);
  effects::DustPuff(effect.AddChild("Dust", kUp).SetLocalScale(4));
  effect.Add<PlaySound>(sounds::Crumble());
}

void AddDoor(Object& cave) {
  constexpr Vec3 kSize{4.2f, 4.2f, 1};
  Object& door = cave.AddChild("StoneDoor", models::kCaveDoor);
  door.tag = TagManager::BreakItem;
  door.SetLayer(layers::kOther);
  door.Add<MeshRenderer>(models::CaveDoor());
  // Kinematic, so that the door takes part in collisions without being pushed about by them.
  door.Add<Body>(Body::Motion::Kinematic);
  door.Add<BoxCollider>(kSize, kUp * (kSize.y / 2));
  // Only a recipe for now: the rubble is built when the effect is called for, not together with
  // the door.
  door.Add<StoneDoor>().breakEffect = {"Rubble", BuildRubble};
}

Cave& AddCave(Object& site) {
  constexpr Vec3 kCragSize{12, 8, 8.4f};
  site.Add<MeshRenderer>(models::MineCave());
  Object& crag = site.AddChild("Crag");
  crag.SetLayer(layers::kOther);
  // Raised by half its height, so that the box stands on the ground and reaches up to 8.
  crag.Add<BoxCollider>(kCragSize, kUp * (kCragSize.y / 2));
  AddDoor(site);
  // From anywhere in this zone, a missile reaches the door.
  OfferPanel(AddNearbyZone(site.AddChild("Entrance", models::kCaveDoor - kForward), 5.5f));

  auto& cave = site.Add<Cave>();
  cave.tipUi = site.Add<WorldBubble>(CallBubble(GameControl::HumanLook(HumanType::Miner).sprite, "救救我们"),
                                     models::kCaveDoor + kUp * 5.0f);
  return cave;
}

Object& AddTreasureMiner(Object& site) {
  Object& miner = site.AddChild("Miner").SetLocalRotation(Euler(0, 180, 0));
  // Starts hidden; the caller hands the miner to the Cave as its treasureMiner.
  miner.Hide();
  Figure::Build(miner, HumanType::Miner);
  miner.AddChild("Find", {1.1f, 0, 0.2f}).SetLocalScale(0.45f).Add<MeshRenderer>(models::GoldOrePile());
  effects::DustPuff(miner.AddChild("Arrival"));
  miner.Add<WorldBubble>(CallBubble(icons::Gift(), "挖到宝啦"), kUp * 2.0f);
  // An Interaction of its own without a button: stepping within 3 of the miner is enough to bring
  // up the tip.
  auto& greeting = miner.Add<Interaction>();
  greeting.radius = 3;
  greeting.OnPlayerEnter.Listen([] { Game().ShowTreasureMinerTip(); });
  return miner;
}

// The miners hack at it for show: what they dig is booked by the clock.
void AddOreSpot(Object& spot, const Site& site, const Mesh& heap) {
  spot.tag = TagManager::Stone;
  spot.SetLayer(layers::kOther);
  spot.Add<MeshRenderer>(heap);
  spot.Add<Body>(Body::Motion::Kinematic);
  spot.Add<CapsuleCollider>(site.solid, site.solid * 4, kUp);
  // The Ore itself serves as the nearby zone, a little wider than the site's radius.
  OfferPanel(MarkNearbyZone(spot.Add<Ore>(), site.radius + 0.4f), IsOpen);
}

HumanGround& AddMiners(IslandBuilder& island) {
  auto& spawner = island.AddAt("Miners").Add<HumanGround>();
  // Keeps the spawner from setting out the miners by itself at the start; Free does so later
  // through SetAllHumans.
  spawner.isSetHumanAwake = false;
  spawner.groundAndHumens.push_back({.ground = island.Border(),
                                     .additionBlock = island.Blocks(),
                                     .birthPosition = spawner.object,
                                     .birthRadius = 2.5f,
                                     .humen = std::vector(kMiners, HumanType::Miner)});
  return spawner;
}

void Free(HumanGround& spawner) {
  // The ore spots lie farther off than a miner looks by itself.
  constexpr float kSearchDistance = 14;
  // The distance belongs to each Miner, so it can only be set once SetAllHumans has brought them
  // out.
  for (const Ref<Human>& miner : spawner.SetAllHumans()) {
    miner->object.Require<Miner>().findTargetDistance = kSearchDistance;
  }
}

}  // namespace

void AddMine(IslandBuilder& island) {
  Cave& cave = AddCave(island.AddAt("Cave"));
  cave.treasureMiner = AddTreasureMiner(island.AddAt("TreasureMiner"));
  const std::vector<Site> spots = island.SitesLike("OreSpot");
  // Must loop by reference: the last spot is told by its address, and a copy would never match. Of
  // three spots two become iron and the last gold, a single one is gold, and with none the loop
  // does not run.
  for (const Site& site : spots) {
    AddOreSpot(island.AddAt(site), site,
               &site == &spots.back() ? models::GoldOrePile() : models::IronOrePile());
  }

  // AddMiners runs once, here, while the mine is being built. Both triggers below get a copy of
  // the action, and each copy refers to that same spawner.
  const Action freeMiners = [&spawner = AddMiners(island)] { Free(spawner); };
  cave.onFoundOpen.Listen(freeMiners);
  cave.object.Add<GlobalMessageEventReceiver>()
      .On(messages::kStoneDoorBreak, freeMiners)
      .On(messages::kCloseTreasureMiner, [&cave] { cave.CloseTreasureMiner(); });
}

}  // namespace velmarin
