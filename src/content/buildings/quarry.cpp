/*
 * Builds the "Miner" person and places the stone pits, each with a crew to work it. A pit lies on
 * layers::kOther, the one layer that a miner's attack is set to hit, so miner and rock meet
 * through layer and collider and hold no reference to each other. AddStonePits makes a single
 * HumanGround for the island and gives it one entry per pit, which says where that crew is born
 * and within what bounds.
 */
#include "content/buildings/quarry.h"

#include "actors/people/human_ground.h"
#include "actors/people/miner.h"
#include "content/effects/effects.h"
#include "content/islands/island_builder.h"
#include "content/models/mine.h"
#include "content/palette.h"
#include "content/people/person_template.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "world/nature/stone_pit.h"

namespace velmarin {
namespace {

constexpr int kMinersPerPit = 3;
// How far from the rock its miners start the day.
constexpr float kWalkToWork = 2;

void BuildMiner(Object& object) {
  auto& miner = BuildPerson<Miner>(object, HumanType::Miner);
  // Must stay the layer that MakeStonePit puts its rock on, or the blows find no stone.
  miner.attackLayer = {layers::kOther};
  miner.attackDistance = 0.8f;
  miner.findTargetDistance = 7;
  miner.wanderRandom = 0;
  miner.wanderMaxDistance = 3;
  miner.attackSound = PlaySound::OnCallInWorld(object, sounds::Pickaxe(), 0.15f);

  ParticleSystem& sparks =
      effects::OnDemand(effects::Sparks(object.AddChild("Sparks", {0, 0.5f, 0.9f}).SetLocalScale(0.5f)));
  // Both captures are bare references, so the child "Sparks" has to live as long as the miner can
  // swing. The sparks go by hitTarget as it stands before CheckAttackTarget is called.
  miner.animator->On(Figure::kBlowLands, [&miner, &sparks] {
    if (miner.hitTarget) sparks.Play();
    miner.CheckAttackTarget();
  });
}

// Makes `rock` something that miners within reach will work. Its model is the caller's to add.
void MakeStonePit(Object& rock, float radius) {
  rock.tag = TagManager::Stone;
  rock.SetLayer(layers::kOther);
  rock.Add<Body>(Body::Motion::Kinematic);
  rock.Add<CapsuleCollider>(radius, radius * 4, kUp);
  rock.Add<StonePit>().effect =
      effects::OnDemand(effects::Chips(rock.AddChild("Chips", kUp * radius), palette::kStoneLight));
}

}  // namespace

void RegisterMiner() { Assets::RegisterTemplate("Miner", BuildMiner); }

void AddStonePits(IslandBuilder& island) {
  auto& spawner = island.root.AddChild("Miners").Add<HumanGround>();
  for (const Site& site : island.SitesLike("StonePit")) {
    Object& pit = island.AddAt(site);
    pit.Add<MeshRenderer>(models::QuarryRock());
    MakeStonePit(pit, site.solid);
    // The birth circle is measured from the pit's centre: a rock of radius 1.5 gives 1.5 + 2 =
    // 3.5.
    spawner.groundAndHumens.push_back({.ground = island.Border(),
                                       .additionBlock = island.Blocks(),
                                       .birthPosition = pit,
                                       .birthRadius = site.solid + kWalkToWork,
                                       .humen = std::vector(kMinersPerPit, HumanType::Miner)});
  }
}

}  // namespace velmarin
