/*
 * Puts the military sites on an island: the garrison's posts, the enemy's castle and the player's
 * barracks. The garrison is read from the fighter table by the island's key and handed to one
 * HumanGround as a list of posts. The castle gets its walls, its enemies and a zone at the gate
 * that offers the attack, and it follows a battle through the global start and stop messages. The
 * barracks are an ordinary building whose offer opens the recruiting panel.
 */
#include "content/battle/strongholds.h"

#include "actors/people/human_ground.h"
#include "buildings/castle.h"
#include "content/battle/fighter_table.h"
#include "content/buildings/building_template.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/camp.h"
#include "content/ui/kit.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "core/messages/global_message_event_receiver.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

constexpr float kPostRadius = 1.2f;
constexpr Vec3 kCastleWalls{14, 10, 11};
// The walls end at z = -5.5, half their depth of 11, so the gate's zone is centred 1.5 in front of
// them.
constexpr Vec3 kCastleGate{0, 0, -7};
constexpr float kGateRadius = 6;

// It lies inside the cannon's own collider, which weapons hit first, and stays when that is gone.
void BlockRobot(Object& emplacement) {
  emplacement.SetLayer(layers::kOther);
  emplacement.Add<CapsuleCollider>(0.7f, 2, kUp * 0.6f);
}

void BuildRecoveryBar(Object& root) {
  root.Add<UiRect>().Sized({400, 120});
  kit::RectOf(kit::Caption(root, "Caption", "敌军休整中", theme::Outlined(theme::kBodyType)))
      .Tall(theme::kTitleType)
      .Pin(anchor::kTop);
  Slider& bar = kit::HudBar(root, "Bar", palette::kUiRed, 56);
  kit::RectOf(bar).Pin(anchor::kBottom);
  // The text is a child named "TimeText", apart from the fixed caption above the bar.
  kit::BarText(bar, "TimeText");
}

}  // namespace

void AddGarrison(IslandBuilder& island) {
  auto& spawner = island.root.AddChild("Garrison").Add<HumanGround>();
  // An island that calls this needs an entry in the table, since `at` throws for an unknown key.
  for (const auto& [site, fighters] : Fighters().garrisons.at(island.design.plan.key)) {
    Object& post = island.AddAt(site);
    // A site's front is its -z, a figure's its +z.
    post.Turn({0, 180, 0});
    // The first fighter decides for the whole post, so a site's list must not be empty, and a
    // cannon has to come first in it.
    const bool isCannon = fighters.front() == HumanType::Cannon;
    if (isCannon) BlockRobot(post);
    // A radius of 0 puts a cannon exactly on its post, within the block made above; soldiers are
    // spread around theirs by up to 1.2.
    spawner.groundAndHumens.push_back({.ground = island.Border(),
                                       .additionBlock = island.Blocks(),
                                       .birthPosition = post,
                                       .birthRadius = isCannon ? 0 : kPostRadius,
                                       .isEnemy = true,
                                       .humen = fighters});
  }
}

void AddCastle(IslandBuilder& island) {
  Object& site = island.AddAt("Castle");
  site.SetLayer(layers::kOther);
  site.Add<MeshRenderer>(models::EnemyCastle());
  // The box is raised by half its height: 10 high and centred at 5, it stands on the ground
  // instead of being half sunk in it.
  site.Add<BoxCollider>(kCastleWalls, kUp * (kCastleWalls.y / 2));

  auto& castle = site.Add<Castle>();
  castle.enemy = Fighters().castleEnemy;
  castle.sliderPrefab = {"CastleRecovery", BuildRecoveryBar};
  // The offset is measured from the castle's origin, which puts the bar 6.5 above the gate, where
  // the player stands to attack.
  castle.sliderOffset = kCastleGate + kUp * 6.5f;
  castle.interaction = AddNearbyZone(site.AddChild("Gate", kCastleGate), kGateRadius);
  OfferNearby(*castle.interaction,
              {"StartBattle", "进攻城堡", icons::Attack(), [] { Game().StartBattle(); }});
  // The offer at the gate only asks the game for a battle; the castle itself changes when the
  // messages arrive.
  site.Add<GlobalMessageEventReceiver>()
      .On(messages::kStartBattle, [&castle] { castle.StartBattle(); })
      .On(messages::kStopBattle, [&castle] { castle.StopBattle(); });
}

void AddBarracks(IslandBuilder& island) {
  MakeBuilding(island.AddAt("Barracks"), "Barracks", models::Barracks(), {10, 7},
               {"OpenBarracks", "招募士兵", icons::Attack(), [] { Game().OpenBarrackPanel(); }});
}

}  // namespace velmarin
