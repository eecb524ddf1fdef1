#include "actors/people/human_ground.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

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
    for (const HumanType type : group.humen) {
      Human* human =
          CreateHuman(type, group, container, group.birthPosition->Position() + DrawBirthOffset(group));
      if (!human) continue;
      human->isEnemy = group.isEnemy;
      created.emplace_back(human);
    }
  }
  if (std::ranges::any_of(created, [](Ref<Human> human) { return human->isEnemy; }))
    Game().SetHumanFirstTips();
  return created;
}

HumanGround::Humans HumanGround::SetHuman(const GroundAndHuman& group) {
  if (!humanRoot) humanRoot = object.AddChild("Human");
  Humans created;
  for (const HumanType type : group.humen) {
    const Vec3 place = group.birthPosition->PointToWorld(DrawBirthOffset(group));
    if (Human* human = CreateHuman(type, group, *humanRoot, place)) created.emplace_back(human);
  }
  return created;
}

Human* HumanGround::CreateHuman(HumanType type, const GroundAndHuman& group, Object& container, Vec3 place) {
  const Template*& prefab = handles[type];
  if (!prefab) prefab = GameTools::LoadAssetByKey<Template>(NameOf(type));
  if (!prefab) return nullptr;

  auto& human = prefab->Instantiate(container, place, group.birthPosition->Rotation()).Require<Human>();
  if (group.isEnemy) DressAsEnemy(human);
  human.moveBorderRoot = group.ground;
  human.blockBorderRoot = group.additionBlock;
  if (group.block) human.blockBorderRoot.insert(human.blockBorderRoot.begin(), group.block);
  human.birthPlace = place;
  human.Init();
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
    std::ranges::fill(group.humen, type);
  }
}

}  // namespace velmarin
