/*
 * Lays out an island from two seeds and fixed lists, skipping what the save says is gone. Rocks
 * come first, so that the rays that place nature can land on them, then fixed items, nature and
 * first items. Each nature layer drops rays at random points and records its trees by id in
 * treePositionDic, felled ones included; spacing, regrowth and the clean-up of the save all read
 * that table. Ids follow the order of placement, so a thing that is skipped must still be counted.
 */
#include "world/island_generator.h"

#include <algorithm>
#include <cmath>

#include "buildings/treasure.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace velmarin {
namespace {

constexpr int kFullTurn = 360;
constexpr float kRayHeight = 100;
constexpr float kSlopeAllowance = 0.05f;
// A place that is turned down draws as many numbers as one that is taken.
constexpr int kDrawsPerPlacement = 3;
constexpr int kSeedLimit = 1000000;

bool Holds(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void IslandGenerator::Generate() {
  playerBlock->Show();
  GenerateIsland();
  for (const Other& group : others) SpawnOther(group);
  GenerateNature();
  // First items come after nature, so a used one that is missing cannot change what the rays hit.
  for (const Other& group : firstItems) SpawnFirstItem(group);
  playerBlock->Hide();
  Game().SetSeaItem();
  // This must follow GenerateNature: with treePositionDic still empty, every felled id would be
  // erased.
  ClearErrorCutDownData();
}

void IslandGenerator::Delete() {
  Log::Info("DELETE");
  // Hidden too, or their colliders would turn away what is placed before the frame ends.
  for (Object* child : generateRoot->Children()) child->Hide();
  GameTools::ClearChildren(*generateRoot);
  treePositionDic.clear();
}

void IslandGenerator::StartGenerate() {
  Delete();
  Log::Info("GENERATE");
  // Reseeds the shared generator that draws the new seeds; the layout itself uses random_, so the
  // seeds kept in the fields build it again.
  ReseedFromClock();
  if (randomSeed) seed = Random().Range(-kSeedLimit, kSeedLimit);
  if (randomNatureSeed) natureSeed = Random().Range(-kSeedLimit, kSeedLimit);
  Generate();
}

void IslandGenerator::GenerateIsland() {
  random_ = RandomStream(seed);
  Object& ground = generateRoot->AddChild("Ground");
  for (const Layer& layer : layers) {
    for (int left = random_.Range(layer.minMaxModules.x, layer.minMaxModules.y); left > 0; --left) {
      Object& rock = random_.Pick(layer.rocks).Instantiate(ground);
      // Drawn for the rim too, where it is overwritten; leaving it out would shift the draws that
      // follow.
      Vec2 point = random_.InsideUnitCircle();
      if (!layer.insideRadius) {
        const float angle = Radians(random_.Range(0, kFullTurn));
        point = {std::cos(angle), std::sin(angle)};
      }
      rock.SetLocalPosition(OnGround(point * layer.radius) + layer.offset);
      rock.SetRotation(Euler(0, random_.Range(0, kFullTurn), 0));
      rock.SetLocalScale(rock.LocalScale() * random_.Range(layer.minMaxScale.x, layer.minMaxScale.y));
    }
  }
}

void IslandGenerator::SpawnOther(const Other& group) {
  Object& parent = generateRoot->AddChild(group.name);
  for (int i = 0; i < std::ssize(group.worldPosition); ++i) {
    // An item without health carries the next free id without using it up. With curItemId_ at 4 it
    // gets 4, and so does the next one with health, which alone is recorded under it.
    const LayerItemData item = FixedPlacement(group, i, curItemId_);
    if (group.health > 0) itemPositionDic[curItemId_++] = item;
    if (group.health <= 0 || !Holds(destroyedItemIdList(), item.id)) Create(item, parent, i);
  }
}

void IslandGenerator::SpawnFirstItem(const Other& group) {
  Object& parent = generateRoot->AddChild(group.name);
  for (int i = 0; i < std::ssize(group.worldPosition); ++i) {
    // The id is used up before the test, so items after a used one keep theirs.
    const int id = curFirstItemId_++;
    if (Holds(usedFirstItemIdList(), id)) continue;
    Object& item = Create(FixedPlacement(group, i, id), parent, i);
    if (group.name != "FirstTreasure") continue;
    auto& chest = item.GetOrAdd<Treasure>();
    chest.items = firstTreasure;
    chest.id = id;
    chest.isFirst = true;
  }
}

LayerItemData IslandGenerator::FixedPlacement(const Other& group, int position, int id) const {
  // Divides by the island's own scale: a template of scale 3 on an island of scale 2 gets 1.5.
  const Vec3 scale = group.prefab.Dormant().LocalScale() / object.LocalScale().x;
  return {id,    group.prefab, group.worldPosition[position], group.localRotations.at(position),
          scale, group.health};
}

void IslandGenerator::GenerateNature() {
  treePositionDic.clear();
  curTreeId_ = 0;
  // A fresh stream, so a change in how many numbers the rocks draw leaves the sequence for nature
  // alone.
  random_ = RandomStream(natureSeed);
  for (const Nature& layer : natureLayers) SpawnPrefabs(layer);
}

void IslandGenerator::SpawnPrefabs(const Nature& layer) {
  Object& parent = generateRoot->AddChild(layer.name);
  const Vec3 sky = object.Position() + OnGround(layer.offset, kRayHeight);
  const int target = random_.Range(layer.minMaxPrefabs.x, layer.minMaxPrefabs.y);
  int placed = 0;
  int failed = 0;
  int skipped = 0;
  // Failures add up over the whole layer, so a crowded one stops at 1000 with fewer than its
  // target.
  while (placed < target && failed < Nature::maxIterations) {
    const Vec3 origin = sky + OnGround(random_.InsideUnitCircle() * layer.radius * object.LocalScale().x);
    const std::optional<RayHit> hit = Physics::Raycast(origin, kDown, 2 * kRayHeight, layer.mask);
    // With a maxNormal of 0.9 a normal.y down to 0.85 passes, a slope of about 32 degrees.
    if (!hit || hit->collider->object.GetLayer() != layers::kDefault ||
        hit->normal.y < layer.maxNormal - kSlopeAllowance || IsNearTree(hit->point, layer.spacing)) {
      // A ray that hits nothing draws no extra numbers; saved layouts depend on that difference as
      // well.
      for (int i = 0; hit && i < kDrawsPerPlacement; ++i) random_.Value();
      ++failed;
      continue;
    }

    // A felled tree draws its numbers like any other, which is what keeps the rest in their places.
    const Template& prefab = random_.Pick(layer.prefabs);
    const Vec3 angles(0, random_.Range(0, kFullTurn), 0);
    const Vec3 scale(prefab.Dormant().LocalScale().x *
                     random_.Range(layer.minMaxPrefabScale.x, layer.minMaxPrefabScale.y));
    // Things that are no trees borrow the next tree's id, which then serves only as the number in
    // their name.
    const LayerItemData item{curTreeId_, prefab, hit->point, angles, scale, layer.health};
    const bool isTree = layer.health > 0 && GameControl::IsTree(prefab.Dormant());
    if (isTree) treePositionDic[curTreeId_++] = item;
    // A felled tree still counts as placed: a target of 30 with 4 felled leaves 26 standing.
    if (isTree && Holds(cutDownTreeIdList(), item.id)) {
      ++skipped;
    } else {
      Create(item, parent, item.id);
    }
    ++placed;
  }
  Log::Info("{}: Success: {} | Fail: {} | CutDown: {}", layer.name, placed, failed, skipped);
}

bool IslandGenerator::IsNearTree(Vec3 point, float distance) const {
  return std::ranges::any_of(treePositionDic, [&](const auto& tree) {
    return SqrLength(tree.second.position - point) < distance * distance;
  });
}

Object& IslandGenerator::Create(const LayerItemData& item, Object& parent, int number) {
  Object& created = item.prefab.Instantiate(parent, item.position, Euler(item.eulerAngles));
  created.SetLocalScale(item.scale);
  created.name = fmt::format("{}_{}", item.prefab.Name(), number);
  if (item.health > 0) {
    const float multiply = GameControl::GetIslandItemHealthMultiply(GameControl::GetCurIslandLevel());
    Game().SetItemOrigHealth(created, ToCount(multiply * item.health), item.health);
  }
  return created;
}

void IslandGenerator::ClearErrorCutDownData() {
  const auto felled = GameDataManager::islandCutDownTreeDic.find(mapIndex);
  if (felled == GameDataManager::islandCutDownTreeDic.end()) return;
  if (std::erase_if(felled->second, [this](int id) { return !treePositionDic.contains(id); }) > 0) {
    Game().SaveCutDownTreeDelay();
  }
}

}  // namespace velmarin
