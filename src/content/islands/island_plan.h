// One entry of assets/tables/islands.json. Places are (x, z) in the world; a field that is left out keeps its
// default.
#pragma once

#include <string>
#include <vector>

#include "core/game_resources.h"
#include "engine/math/math.h"

namespace velmarin {

// The height of the one flat terrace on which people walk and buildings stand.
inline constexpr float kTerraceHeight = 1;

using Outline = std::vector<Vec2>;

// Ground that is kept free for something that the game puts there.
struct Site {
  std::string name;
  Vec2 at;
  float height = kTerraceHeight;
  // At 0, a model's front (-z) faces the camera as it starts out.
  float yaw = 0;
  // No tree stands within this distance.
  float radius = 3;
  // The radius of the trodden yard around it, and of the ground that people walk around.
  float yard = 0;
  float solid = 0;
  // Like those two, this radius is kept in the camera's sight: for what lies flat on the grass.
  float open = 0;

  Vec3 Position() const { return OnGround(at, height); }
  Quat Rotation() const { return Euler(0, yaw, 0); }

  static void Fields(auto& self, auto&& field) {
    field("name", self.name);
    field("at", self.at);
    field("height", self.height);
    field("yaw", self.yaw);
    field("radius", self.radius);
    field("yard", self.yard);
    field("solid", self.solid);
    field("open", self.open);
  }
};

// A higher terrace, which nobody can climb.
struct CliffPlan {
  Outline outline;
  // Above the sea.
  float height = 4;
  // A mountain instead of a level top.
  bool isPeak = false;

  static void Fields(auto& self, auto&& field) {
    field("outline", self.outline);
    field("height", self.height);
    field("isPeak", self.isPeak);
  }
};

// One nature layer of trees.
struct WoodPlan {
  std::string trees;
  int count = 0;
  Vec2 at;
  float radius = 40;
  // Two rams, when the player and the island have the same level.
  int health = 100;

  static void Fields(auto& self, auto&& field) {
    field("trees", self.trees);
    field("count", self.count);
    field("at", self.at);
    field("radius", self.radius);
    field("health", self.health);
  }
};

// Copies of one piece from the scenery catalogue.
struct SceneryPlan {
  std::string piece;
  // Each is (x, z, yaw).
  std::vector<Vec3> at;
  float height = kTerraceHeight;

  static void Fields(auto& self, auto&& field) {
    field("piece", self.piece);
    field("at", self.at);
    field("height", self.height);
  }
};

struct FencePlan {
  std::string piece;
  Outline along;

  static void Fields(auto& self, auto&& field) {
    field("piece", self.piece);
    field("along", self.along);
  }
};

// Saves remember felled trees by their order, so any change to the ground or the woods renumbers them.
struct IslandPlan {
  // Names its theme and its template, "Islands/<key>".
  std::string key;
  std::string islandName;
  Vec3Int mapIndex;
  int origLevel = 0;
  int seed = 0;
  int natureSeed = 0;
  std::vector<ResourcesType> resourcesTypes;
  std::vector<GameResourceItem> visableTowerResource;
  std::vector<GameResourceItem> firstTreasure;
  // How many live around the site "Villagers", besides the one who makes that main request, if any.
  int villagers = 0;
  int mainRequest = -1;

  // Outlines and paths are rounded off. The islets are only scenery.
  Outline outline;
  float beachWidth = 4;
  std::vector<Outline> islets;
  std::vector<CliffPlan> cliffs;
  std::vector<Outline> paths;
  std::vector<Outline> wheatFields;
  std::vector<WoodPlan> woods;
  std::vector<Site> sites;
  std::vector<SceneryPlan> scenery;
  std::vector<FencePlan> fences;

  static void Fields(auto& self, auto&& field) {
    field("key", self.key);
    field("islandName", self.islandName);
    field("mapIndex", self.mapIndex);
    field("origLevel", self.origLevel);
    field("seed", self.seed);
    field("natureSeed", self.natureSeed);
    field("resourcesTypes", self.resourcesTypes);
    field("visableTowerResource", self.visableTowerResource);
    field("firstTreasure", self.firstTreasure);
    field("villagers", self.villagers);
    field("mainRequest", self.mainRequest);
    field("outline", self.outline);
    field("beachWidth", self.beachWidth);
    field("islets", self.islets);
    field("cliffs", self.cliffs);
    field("paths", self.paths);
    field("wheatFields", self.wheatFields);
    field("woods", self.woods);
    field("sites", self.sites);
    field("scenery", self.scenery);
    field("fences", self.fences);
  }
};

}  // namespace velmarin
