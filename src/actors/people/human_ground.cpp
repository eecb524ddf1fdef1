/*
 * Spawns groups of people around birth points and keeps track of them for later removal.
 * SetAllHumans works through the configured groups and SetHuman takes one from its caller; both
 * leave the making of each person to CreateHuman, which also enters them in humanList.
 * SetAllHumanDisable destroys whoever is left in that list and empties it.
 */
#include "actors/people/human_ground.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

// Bounds the redraws, so that a birth circle with no valid spot cannot hang the spawn; after the
// twelfth the last place drawn stands.
constexpr int kBirthAttempts = 12;

Vec3 DrawBirthOffset(const HumanGround::GroundAndHuman& group) {
  return group.isInside ? GameTools::RandomInsideCircle(group.birthRadius)
                        : GameTools::RandomOnCircle(group.birthRadius);
}

void DressAsEnemy(const Human& human) {
  const Object* figure = human.object.Find("Figure");
  if (!figure) return;
  for (MeshRenderer* part : figure->GetAllInChildren<MeshRenderer>())
    part->material = Game().enemyHumanMaterial;
}

}  // namespace

void HumanGround::OnStart() {
  if (isSetHumanAwake) SetAllHumans();
}

HumanGround::Humans HumanGround::SetAllHumans() {
  Object& container = object.AddChild("Human");
  Humans created;
  for (const GroundAndHuman& group : groundAndHumens) {
    // The offset is added along the world's axes, so turning the birth point turns the people but
    // not the circle.
    const auto drawPlace = [&group] { return group.birthPosition->Position() + DrawBirthOffset(group); };
    for (const HumanType type : group.humen) {
      Human* human = CreateHuman(type, group, container, drawPlace);
      if (!human) continue;
      // Init has already run inside CreateHuman, so it does not see this flag. FootCollider goes
      // by it, not by the colours.
      human->isEnemy = group.isEnemy;
      created.emplace_back(human);
    }
  }
  if (std::ranges::any_of(created, [](Ref<Human> human) { return human->isEnemy; }))
    Game().SetHumanFirstTips();
  return created;
}

HumanGround::Humans HumanGround::SetHuman(const GroundAndHuman& group) {
  // Later calls share this container, whereas SetAllHumans adds a new one each time.
  if (!humanRoot) humanRoot = object.AddChild("Human");
  Humans created;
  const auto drawPlace = [&group] { return group.birthPosition->PointToWorld(DrawBirthOffset(group)); };
  for (const HumanType type : group.humen) {
    if (Human* human = CreateHuman(type, group, *humanRoot, drawPlace)) created.emplace_back(human);
  }
  return created;
}

Human* HumanGround::CreateHuman(HumanType type, const GroundAndHuman& group, Object& container,
                                const std::function<Vec3()>& drawPlace) {
  const Template*& prefab = handles[type];
  // A failed load leaves null in the map, so the next person of this type tries to load it again.
  if (!prefab) prefab = GameTools::LoadAssetByKey<Template>(NameOf(type));
  if (!prefab) return nullptr;

  const Vec3 place = drawPlace();
  auto& human = prefab->Instantiate(container, place, group.birthPosition->Rotation()).Require<Human>();
  if (group.isEnemy) DressAsEnemy(human);
  human.moveBorderRoot = group.ground;
  human.blockBorderRoot = group.additionBlock;
  if (group.block) human.blockBorderRoot.insert(human.blockBorderRoot.begin(), group.block);
  human.birthPlace = place;
  human.Init();
  // Somebody who is born inside a wall would never get out of it.
  for (int attempt = 0; attempt < kBirthAttempts && !human.IsInMovePosition(human.birthPlace); ++attempt) {
    human.birthPlace = drawPlace();
    human.PlaceAtBirthPlace();
  }
  human.SetEnabled(true);
  humanList.emplace_back(human);
  return &human;
}

void HumanGround::SetAllHumanDisable() {
  for (const Ref<Human>& human : humanList) {
    if (human) human->object.Destroy();
  }
  humanList.clear();
}

void HumanGround::Init() {
  for (GroundAndHuman& group : groundAndHumens) group.isEnemy = true;
}

void HumanGround::MakeAll(HumanType type) {
  for (GroundAndHuman& group : groundAndHumens) {
    group.isEnemy = false;
    // Replaces the kinds but keeps the head count: a group of four stays four.
    std::ranges::fill(group.humen, type);
  }
}

}  // namespace velmarin
