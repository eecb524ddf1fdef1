/*
 * Loads small maps from JSON text and checks which tiles are made, what data they carry and which
 * of them are shown. The text goes in through a static field that loading uses up, and the results
 * are read from static tile tables, so a new load replaces what the tests see. Tests that do not
 * build a map work on the one that the scenario has loaded. Reopening the game tells what was
 * saved from what was merely set.
 */
#include "world/map/world_grid.h"

#include <gmock/gmock.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "support/scenario.h"
#include "world/map/hex_layout.h"
#include "world/map/island_tile.h"

namespace velmarin {
namespace {

// Doubled braces are how a format string writes a single one.
std::string Cell(std::string_view prefab, int x, int z) {
  return fmt::format(R"({{"_prefabName": "{}", "_index": {{"x": {}, "y": 0, "z": {}}}}})", prefab, x, z);
}

class WorldGridTest : public testing::Test {
 protected:
  // The size goes into the text as it stands, so it must be empty or end with a comma.
  static void Build(std::string_view size, std::initializer_list<std::string> cells) {
    std::string list;
    for (const std::string& cell : cells) list += (list.empty() ? "" : ",") + cell;
    WorldGrid::mapJsonData = fmt::format(R"({{"_name": "Test", {} "_map": [{}]}})", size, list);
    Game().worldGrid->LoadWorldGrid();
  }
  static MapTile& Tile(int x, int z) { return *WorldGrid::mapTiles.at({x, 0, z}); }
  static int ShownCount() {
    return std::ranges::count_if(WorldGrid::mapTiles,
                                 [](const auto& tile) { return tile.second->object.IsShown(); });
  }

  // Two tiles have saved data: the middle one sees no further than itself, and the one at (0, 0,
  // 2) has a level of its own.
  Scenario game{R"({"MapTileData": {"0,0,0": {"visableDistance": 0}, "0,0,2": {"level": 7}}})"};
};

TEST_F(WorldGridTest, SeaFillsTheHexagonAroundTheAuthoredCells) {
  Build(R"("_size_world": 2,)", {Cell("Home", 0, 0)});
  // A hexagon of radius n has 3n(n + 1) + 1 tiles: 19 for 2, 37 for 3 and, with no size given,
  // 1261 for 20.
  EXPECT_EQ(WorldGrid::mapTiles.size(), 19);
  EXPECT_EQ(WorldGrid::islandTiles.size(), 1);

  Build(R"("_size_world": 3,)",
        {Cell("Home", 0, 0), Cell("Reef", 0, 0), Cell("Reef", 8, 0), Cell("Nothing", 1, 0)});
  // The extra tile is the reef at (8, 0, 0), which lies outside the hexagon and is kept.
  EXPECT_EQ(WorldGrid::mapTiles.size(), 37 + 1);
  EXPECT_TRUE(WorldGrid::mapTiles.contains({3, 0, -3}));
  // Three steps in x and one in z add up to four, one more than the radius. In (3, 0, -3) they run
  // against each other and make three.
  EXPECT_FALSE(WorldGrid::mapTiles.contains({3, 0, 1}));
  EXPECT_EQ(Tile(0, 0).object.name, "0_0_0_Home");
  EXPECT_EQ(game.CountLogged("second cell"), 1);
  EXPECT_EQ(Tile(1, 0).object.name, "1_0_0_Sea1") << "in place of a template that does not exist";
  EXPECT_LT(Distance(Tile(2, 1).object.Position(), {2.5f * 1.7321f, 0, 1.7321f * 0.5f * 1.7321f}), 1e-4);

  Build("", {});
  EXPECT_EQ(WorldGrid::mapTiles.size(), 1261);
}

TEST_F(WorldGridTest, TheTextIsUsedOnce) {
  // The map text was used up when the scenario loaded, and no new text has been set.
  Game().worldGrid->LoadWorldGrid();
  EXPECT_EQ(game.CountLogged("mapJsonData Null"), 1);
  EXPECT_FALSE(Game().worldGrid->grid);
  EXPECT_TRUE(WorldGrid::mapTiles.empty());
}

TEST_F(WorldGridTest, ANewIslandStartsAtItsTemplatesLevelAndASavedOneKeepsItsOwn) {
  EXPECT_EQ(GameDataManager::mapTileDataDic.at({-2, 0, -1}).level, 3);
  EXPECT_EQ(GameDataManager::mapTileDataDic.at({-2, 0, -1}).origLevel, 3);
  EXPECT_EQ(Tile(0, 2).mapTileData().level, 7);
}

TEST_F(WorldGridTest, SightSpreadsByRingsAndNeverCascades) {
  EXPECT_EQ(ShownCount(), 1);
  EXPECT_EQ(Tile(0, 0).AddVisable(), 1);
  // The shown tiles are 1, then 1 + 6, then 1 + 6 + 12, one ring more for each call.
  EXPECT_EQ(ShownCount(), 7);
  Tile(0, 0).AddVisable();
  EXPECT_EQ(ShownCount(), 19);

  MapTile& neighbour = Tile(0, 2);
  EXPECT_TRUE(neighbour.unknow);
  // The first call on a tile that is merely seen explores it and reveals nothing around it. Sight
  // begins to spread with the next call.
  EXPECT_EQ(neighbour.AddVisable(), MapTile::kExplored);
  EXPECT_FALSE(neighbour.unknow);
  EXPECT_EQ(ShownCount(), 19);
  neighbour.AddVisable();
  // The tile lies at a corner of the second ring, so just three of its six neighbours were still
  // hidden.
  EXPECT_EQ(ShownCount(), 22);
  EXPECT_EQ(Tile(0, 0).mapTileData().visableDistance, 2);

  game.Reopen();
  EXPECT_EQ(ShownCount(), 22);
}

TEST_F(WorldGridTest, TheAuthoringCommandsShowTheIslandsOrEverythingAndSaveNothing) {
  // Measures the distance the slow way, against every island, so that the check does not depend on
  // how the command spreads sight.
  const auto nearestIsland = [](Vec3Int index) {
    int nearest = 1000;
    for (const auto& [island, tile] : WorldGrid::islandTiles)
      nearest = std::min(nearest, hex::Steps(index, island));
    return nearest;
  };
  WorldGrid::SetAllIslandVisable();
  for (const auto& [index, tile] : WorldGrid::mapTiles) {
    const int distance = tile->mapTileData().visableDistance;
    if (WorldGrid::islandTiles.contains(index)) {
      EXPECT_EQ(distance, 3);
    } else {
      EXPECT_EQ(distance, nearestIsland(index) <= 3 ? MapTile::kSeen : MapTile::kHidden);
    }
    EXPECT_EQ(tile->object.IsShown(), distance >= MapTile::kSeen);
  }
  // Some tiles must stay hidden, or the loop above would not have tested the hidden case.
  EXPECT_LT(ShownCount(), WorldGrid::mapTiles.size());

  WorldGrid::SetAllVisable();
  EXPECT_EQ(ShownCount(), WorldGrid::mapTiles.size());
  game.Reopen();
  EXPECT_EQ(ShownCount(), 1);
}

}  // namespace
}  // namespace velmarin
