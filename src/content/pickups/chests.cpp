/*
 * Builds the treasure chests and hands them to the island's generator as groups of first items.
 * Both kinds share one builder, and the rich one then overrides its size, contents, hit count and
 * id. AddRichTreasure counts the groups already in the list, so it has to run after whatever adds
 * the groups before it.
 */
#include "buildings/treasure.h"
#include "content/effects/effects.h"
#include "content/islands/island_builder.h"
#include "content/models/pickups.h"
#include "content/pickups/pickup_table.h"
#include "content/pickups/pickups.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

using models::ChestKind;

Treasure& BuildChest(Object& root, ChestKind kind) {
  // One graph serves every chest, and its paths must match the children named below. The lid is
  // open at 0.3, just as the hop lands; from 0.8 the model shrinks, and it is gone when "Opened"
  // is raised at 1.
  static const AnimationGraph graph([](AnimationGraph& states) {
    states.Add("Shut", 1);
    states.Add("Open", 1.3f)
        .Turn("Model/Lid", {{0, kZero}, {0.3f, {110, 0, 0}, Ease::OutBack}})
        .Move("Model", {{0, kZero}, {0.14f, kUp * 0.8f, Ease::OutQuad}, {0.3f, kZero, Ease::InQuad}})
        .Scale("Model", {{0.8f, kOne}, {1, kZero, Ease::InBack}})
        .Raise(1, "Opened");
  });
  root.tag = TagManager::Treasure;
  root.SetLayer(layers::kItem);
  root.Add<BoxCollider>(Vec3(2.2f, 1.6f, 1.5f), kUp * 0.8f);
  // The lid hangs under "Model", so the hop and the shrinking carry it along, while the collider
  // stays on the root.
  Object& model = root.AddChild("Model");
  model.Add<MeshRenderer>(models::ChestBox(kind));
  model.AddChild("Lid", models::kChestHinge).Add<MeshRenderer>(models::ChestLid(kind));
  effects::Glitter(model.AddChild("Glitter", kUp), 1.3f);
  root.Add<Animator>(graph);
  PlaySound::OnCall(root, sounds::ChestOpen());

  auto& chest = root.Add<Treasure>();
  chest.modle = model;
  chest.isShowItemHealthUi = true;
  chest.hitEffectPrefab = "Effects/ChestHit";
  chest.treasureEffectPrefab = "Effects/ChestOpen";
  return chest;
}

}  // namespace

void AddFirstTreasure(IslandBuilder& island) {
  const Template chest("Chest", [](Object& root) { BuildChest(root, ChestKind::Plain); });
  island.generator.firstItems.push_back(island.ItemsAt("FirstTreasure", chest));
}

void AddRichTreasure(IslandBuilder& island) {
  // The generator numbers every first item, but tells only those of "FirstTreasure" their id.
  int id = 0;
  // The sum is the next free number: if the earlier groups hold three sites, they have ids 0 to 2
  // and this chest gets 3. The template carries this single id, so it suits a single site.
  for (const auto& group : island.generator.firstItems) id += group.worldPosition.size();
  const Template chest("RichChest", [id](Object& root) {
    Treasure& rich = BuildChest(root.SetLocalScale(1.25f), ChestKind::Rich);
    rich.treasureName = "敌营宝藏";
    rich.items = PickupTable::Get().richTreasure;
    rich.maxHitCount = 5;
    rich.isFirst = true;
    rich.id = id;
  });
  island.generator.firstItems.push_back(island.ItemsAt("RichChest", chest));
}

}  // namespace velmarin
