/*
 * Builds the things that trees drop and the sea washes up, along with the rainbow and the chest
 * effects. Each entry of the pickup table becomes a template, and AddItem does the part common to
 * both kinds. RegisterPickups and ListPickups make their keys with the same KeyOf, which is how
 * the names given to the controller match the registered templates.
 */
#include <array>

#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/models/resources.h"
#include "content/palette.h"
#include "content/pickups/pickup_table.h"
#include "content/pickups/pickups.h"
#include "content/sounds/sounds.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "world/nature/sea_item.h"
#include "world/nature/tree_item.h"

namespace velmarin {
namespace {

// The key comes from the resource type alone, so a type should appear in one entry only, across
// both lists.
std::string KeyOf(const PickupEntry& entry) { return fmt::format("Pickups/{}", NameOf(entry.item.type)); }

Mesh ModelOf(ResourcesType type) {
  switch (type) {
    case ResourcesType::Egg:
      return models::Egg();
    case ResourcesType::Coconut:
      return models::Coconut();
    case ResourcesType::Conch:
      return models::Conch();
    case ResourcesType::Coral:
      return models::Coral();
    // Startfish has no case of its own, so a new type without one would also look like it.
    default:
      return models::Startfish();
  }
}

template <class Item>
Item& AddItem(Object& root, const PickupEntry& entry, float size) {
  root.tag = TagManager::NatureItem;
  root.SetLayer(layers::kItem);
  // The root is the centre of the ball and the model is sunk by the same half size: for a size of
  // 1.2, the radius is 0.6 and the model starts 0.6 below. Change them together.
  root.Add<SphereCollider>(size / 2);
  root.AddChild("Model", kDown * (size / 2)).SetLocalScale(size).Add<MeshRenderer>(ModelOf(entry.item.type));
  effects::Glitter(root.AddChild("Glitter"), size * 0.6f);
  auto& item = root.Add<Item>();
  item.itemName = entry.itemName;
  item.items = {entry.item};
  item.showSound = PlaySound::OnCall(root, sounds::Appear(), 0.1f);
  item.hideSound = PlaySound::OnCall(root, sounds::Vanish(), 0.1f);
  return item;
}

// Unlike a sea item, this one gets a Body and no animator, so physics alone moves it.
void BuildTreeItem(Object& root, const PickupEntry& entry) {
  auto& item = AddItem<TreeItem>(root, entry, 1.2f);
  item.isShowTreasurePanel = false;
  item.selfEffect = "Effects/DustPuff";
  // It lands a few steps away, and soon stops rolling.
  item.speed = 2.5f;
  item.speedY = 5;
  auto& body = root.Add<Body>();
  body.drag = 0.3f;
  body.angularDrag = 6;
  body.bounciness = 0.4f;
}

void BuildSeaItem(Object& root, const PickupEntry& entry) {
  static const AnimationGraph graph([](AnimationGraph& states) {
    // Both tracks end on the values they began with, so the loop has no jump.
    states.Add("Float", 3)
        .Move("Model", {{0, kUp * 0.7f}, {0.5f, kUp * 1.0f}, {1, kUp * 0.7f}})
        .Turn("Model", {{0, {0, -25, 6}}, {0.5f, {0, 25, -6}}, {1, {0, -25, 6}}})
        .Loop();
    // The item rises and grows until 0.7, then shrinks to nothing while finishing its two full
    // turns. "ShowEnd" comes at 1, when nothing is left to see.
    states.Add("Show", 1.1f)
        .Move("Model", {{0, kUp * 0.8f}, {0.7f, kUp * 5.0f, Ease::OutCubic}})
        .Turn("Model", {{0, kZero}, {1, {0, 720, 0}, Ease::OutQuad}})
        .Scale("Model", {{0, kOne}, {0.7f, Vec3(1.5f)}, {1, kZero, Ease::InBack}})
        .Raise(1, "ShowEnd");
  });
  auto& item = AddItem<SeaItem>(root, entry, 1.9f);
  item.selfEffect = "Effects/Splash";
  root.Add<Animator>(graph).On("ShowEnd", [&item] { item.ShowEnd(); });
}

// Each band is a stream of drops that is thrown in an arch, so the rainbow drains away when they stop.
void BuildRainbow(Object& root) {
  using namespace palette;
  constexpr float kFlight = 2.2f;
  constexpr float kBand = 0.42f;
  float halfSpan = 6;
  for (const Color color : {kRed, kOrange, kYellow, kGreen, kBlue, kViolet}) {
    const float height = halfSpan + 3;
    // A drop must cross 2 * halfSpan within its flight and peak at height halfway. For the outer
    // band that is 12 / 2.2 = 5.45 sideways and 36 / 2.2 = 16.4 upwards. With the gravity below, 2
    // * 16.4 / 2.2 = 14.9, the top is 16.4² / (2 * 14.9), or 9 again.
    const Vec3 launch{2 * halfSpan / kFlight, 4 * height / kFlight, 0};
    effects::AddLayer(root, "Band",
                      {.loop = true,
                       .emissionRate = 30,
                       .direction = Normalize(launch),
                       .coneAngle = 0,
                       .lifetime = kFlight,
                       .startSpeed = Length(launch),
                       .gravity = 2 * launch.y / kFlight,
                       .billboard = Billboard::Disc,
                       .blend = Blend::Transparent,
                       .size = 0.55f,
                       .stretch = 0.1f,
                       .color = color.WithAlpha(0.5f),
                       .alphaOverLife = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}},
                      {-halfSpan, 0, 0});
    // The height follows halfSpan, so each band lies 0.42 inside the last at both feet and at the
    // top. The sixth has a half span of 3.9 and a height of 6.9.
    halfSpan -= kBand;
  }
}

}  // namespace

void RegisterPickups() {
  for (const PickupEntry& entry : PickupTable::Get().treeItems) {
    // Holding the entry by reference works because the table is a static that is never changed or
    // moved.
    Assets::RegisterTemplate(KeyOf(entry), [&entry](Object& root) { BuildTreeItem(root, entry); });
  }
  for (const PickupEntry& entry : PickupTable::Get().seaItems) {
    Assets::RegisterTemplate(KeyOf(entry), [&entry](Object& root) { BuildSeaItem(root, entry); });
  }
  Assets::RegisterTemplate("Rainbow", BuildRainbow);
  // This name and "Effects/ChestOpen" are the ones the chests refer to, so they must be renamed
  // together.
  Assets::RegisterTemplate("Effects/ChestHit", [](Object& root) {
    effects::Chips(root, palette::kWoodLight);
    root.Add<PlaySound>(sounds::ChestHit(), 0.08f);
  });
  Assets::RegisterTemplate("Effects/ChestOpen", effects::PlayerLevelUp);
}

void ListPickups(GameControl& control) {
  for (const PickupEntry& entry : PickupTable::Get().treeItems) {
    // The two lists run in parallel, one probability for each asset, in the order of the table. An
    // entry without a chance counts as 1.
    control.treeItemAssets.push_back(KeyOf(entry));
    control.treeItemProbability.push_back(entry.chance.value_or(1));
  }
  for (const PickupEntry& entry : PickupTable::Get().seaItems) control.seaItemAssets.push_back(KeyOf(entry));
}

}  // namespace velmarin
