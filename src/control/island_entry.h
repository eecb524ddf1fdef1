// Which islands there are, and how the player comes to stand on one.
#pragma once

#include <map>

#include "engine/assets/template.h"
#include "engine/math/math.h"

namespace velmarin {

class IslandGenerator;

class IslandEntry {
 public:
  // The generator of each island's dormant template, by map index.
  std::map<Vec3Int, Ref<IslandGenerator>> islandPrefabDic;
  // The island that is being played: a copy of the template at GameDataManager::lastStayIsland.
  Ref<IslandGenerator> curIsland;

  // Enters the island at `map`, behind the loading bar. The island that the player is on is kept as it is.
  void StartGame(Vec3Int map);
  // Null where the map has no island to enter.
  IslandGenerator* GetMapIsland(Vec3Int map) const;

 protected:
  void CollectIslandTemplates();

 private:
  void GenerateIsland(Vec3Int map);

  std::map<Vec3Int, Template> templates_;
};

}  // namespace velmarin
