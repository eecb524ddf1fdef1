// Builds an island's content from its seeds, the same every time, and lets its felled trees grow back.
//
// Nothing of the layout is saved, only the ids of what is gone. Ids are given in the order of placement, so
// changing what is drawn from the random sequence, or when, moves the trees of every saved game.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/config/resource_group.h"
#include "core/layer_item_data.h"
#include "core/records/island_records.h"
#include "engine/assets/template.h"
#include "engine/math/random.h"

namespace velmarin {

class IslandGenerator final : public Component {
 public:
  // Rocks scattered in a circle, or along its rim. Counts are drawn from x up to but not including y.
  struct Layer {
    float radius = 10;
    bool insideRadius = true;
    Vec2Int minMaxModules{3, 5};
    Vec2 minMaxScale{4, 6};
    Vec3 offset = kZero;
    std::vector<Template> rocks;
  };

  // Plants dropped from above on ground of the layer "Default". Anything else in `mask` keeps them off.
  struct Nature {
    static constexpr int maxIterations = 1000;

    std::string name;
    std::vector<Template> prefabs;
    Vec2Int minMaxPrefabs{30, 40};
    Vec2 minMaxPrefabScale{1, 1.5f};
    // The least upward share of the ground's normal.
    float maxNormal = 0.9f;
    LayerMask mask;
    // 0 for what cannot be hurt.
    int health = 0;
    float radius = 20;
    Vec2 offset;
    // The least distance from any tree that was placed before, felled or not.
    float spacing = 0;
  };

  // Items at fixed places. The rotations are Euler angles, one for each position.
  struct Other {
    std::string name;
    Template prefab;
    std::vector<Vec3> worldPosition;
    std::vector<Vec3> localRotations;
    int health = 0;
  };

  std::string islandName;
  std::string des;
  Vec3Int mapIndex;
  int origLevel = 0;
  // What the island yields, for its panel on the map.
  std::vector<ResourcesType> resourcesTypes;
  ResourceGroup visableTowerResource;
  Ref<Object> generateRoot;
  // Marks where the robot starts. It is shown only while generating, to keep that spot clear.
  Ref<Object> playerBlock;

  int seed = 100000;
  int natureSeed = 100000;
  // Let StartGenerate try other seeds.
  bool randomSeed = false;
  bool randomNatureSeed = false;
  std::vector<Layer> layers;
  std::vector<Nature> natureLayers;
  std::vector<Other> others;
  // These never come back once used. The group "FirstTreasure" holds chests with `firstTreasure` in them.
  std::vector<Other> firstItems;
  std::vector<GameResourceItem> firstTreasure;

  // The island earns while the player is away, from the first visit on.
  bool isAddOfflineResData = false;
  OfflineResData origOfflineData;

  // Every tree and fixed item of the layout, gone or not, by id.
  std::map<int, LayerItemData> treePositionDic;
  std::map<int, LayerItemData> itemPositionDic;
  // The trees that wait to grow back.
  std::vector<int> growTreeId;

  // What the save remembers of this island, oldest first. Good until the store next changes.
  std::span<const int> cutDownTreeIdList() const;
  std::span<const int> destroyedItemIdList() const;
  std::span<const int> usedFirstItemIdList() const;

  Vec3 PlayerBirthPlace() const { return playerBlock->Position(); }
  Quat PlayerBirthRotation() const { return playerBlock->Rotation(); }
  // The least number of trees that the layers ask for, which a dormant template can tell as well.
  int GetAllTreesCount() const;

  void Generate();
  void Delete();
  // For trying out a layout: builds the island again, from new seeds where that is allowed.
  void StartGenerate();

  void CutDownTree(int id);
  void RecoverAllItem();
  void RecoverItem(int itemId);

 private:
  struct GrowingTree {
    Ref<Object> tree;
    Vec3 fullScale;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void GenerateIsland();
  void SpawnOther(const Other& group);
  void GenerateNature();
  void SpawnPrefabs(const Nature& layer);
  bool IsNearTree(Vec3 point, float distance) const;
  void SpawnFirstItem(const Other& group);
  void ClearErrorCutDownData();
  LayerItemData FixedPlacement(const Other& group, int position, int id) const;
  // Makes the item, named after its template and `number`, with the hit points of the island's level.
  static Object& Create(const LayerItemData& item, Object& parent, int number);

  Routine CheckTreeGrow();
  void GrowTree(int treeId);
  void FinishGrowing();

  RandomStream random_;
  int curTreeId_ = 0;
  int curItemId_ = 0;
  int curFirstItemId_ = 0;
  std::vector<GrowingTree> growTrees_;
};

}  // namespace velmarin
