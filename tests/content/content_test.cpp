// Loads all of the content and fails on any loose end. A child path that a template lacks ends the game.
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "buildings/treasure.h"
#include "buildings/visable_tower.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/packaged_files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "support/scenario.h"
#include "world/island_generator.h"
#include "world/map/hex_layout.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

using testing::IsEmpty;

// Calls `check` with each line of code or table under a folder, and its place.
void ForEachLine(const std::filesystem::path& folder,
                 const std::function<void(const std::string& line, const std::string& place)>& check) {
  int lines = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h" && extension != ".json") continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line); ++lines) {
      // Skips comment lines that start at the margin; an indented one is still checked.
      if (!line.starts_with("//")) check(line, entry.path().string());
    }
  }
  // Without a count, a folder holding no such files would pass with nothing checked.
  EXPECT_GT(lines, 0) << folder;
}

// The game's own code: the engine names no content.
void ForEachLineOfTheGame(const std::function<void(const std::string&, const std::string&)>& check) {
  for (const auto& folder : std::filesystem::directory_iterator(SOURCE_FOLDER)) {
    if (folder.path().filename() != "engine") ForEachLine(folder, check);
  }
}

// The keys that a line of code names in full.
std::vector<std::string> KeysIn(const std::string& line) {
  // A quoted key counts when a comma or closing bracket follows it: Assets::Spawn("Guard", ...)
  // gives Guard, while a name joined to something with + is passed over, being but part of a key.
  // Static, because compiling the pattern again for each line would be slow.
  static const std::regex kLoad(
      R"re((?:Assets::Spawn|SpawnAsync|Load<\w+>|LoadAssetByKey<\w+>|LoadConfig<\w+>|AddPoolObject|Show\w*Effect)\("([\w/]+)"[,)])re");
  std::vector<std::string> keys;
  // Every match holds these two characters, so this cheap search spares other lines the pattern.
  if (line.find("(\"") == std::string::npos) return keys;
  for (std::sregex_iterator match(line.begin(), line.end(), kLoad), end; match != end; ++match) {
    keys.push_back((*match)[1]);
  }
  return keys;
}

TEST(ContentTest, EveryTemplateBuildsWithModelsAndIconsThatShowSomething) {
  Scenario game;
  for (const std::string& key : Assets::KeysOf<Template>()) {
    const Object& root = Assets::Load<Template>(key)->Dormant();
    EXPECT_GT(root.ComponentCount() + root.ChildCount(), 0) << key;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
      // A renderer may have no mesh, but one that it has must not be empty.
      if (!renderer->mesh) continue;
      EXPECT_FALSE(renderer->mesh->vertices.empty()) << renderer->object.Path();
    }
  }
  for (const std::string& key : Assets::KeysOf<Sprite>()) {
    const Bitmap& picture = **Assets::Load<Sprite>(key);
    // If all pixels equal the first, the count equals the size: the picture is one flat colour and
    // shows nothing.
    EXPECT_NE(std::ranges::count(picture.pixels, picture.pixels.front()), std::ssize(picture.pixels)) << key;
  }
  EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

TEST(ContentTest, EveryKeyThatTheCodeNamesExists) {
  Scenario game;
  int named = 0;
  ForEachLineOfTheGame([&named](const std::string& line, const std::string& place) {
    for (const std::string& key : KeysIn(line)) {
      EXPECT_TRUE(Assets::Has(key)) << key << " in " << place;
      ++named;
    }
  });
  // If calls are renamed and the pattern stops matching, the loop above passes with nothing looked
  // up; this floor catches that.
  EXPECT_GT(named, 15) << "the search no longer finds the loads";

  // The enumerators' names have to be asset keys as well.
  for (const auto& kind : MembersOf(HumanType{})) EXPECT_TRUE(Assets::Has(kind.name)) << kind.name;
  for (const auto& keys : {Game().seaItemAssets, Game().treeItemAssets}) {
    EXPECT_FALSE(keys.empty());
    // An empty string is allowed as an entry and is not looked up.
    for (const std::string& key : keys) EXPECT_TRUE(key.empty() || Assets::Has(key)) << key;
  }
}

TEST(ContentTest, ThePopupsHaveTheChildrenThatTheCodeLooksUp) {
  Scenario game;
  const std::pair<const char*, std::vector<const char*>> lookUps[] = {
      {"TipsUi", {"Popup/Title", "Popup/Des", "Popup/CloseBtn"}},
      {"HumanFirstTips", {"Popup/CloseBtn"}},
      {"DieUi", {"Popup/CloseBtn", "Popup/BackButton", "Popup/ResurgenceButton"}},
      {"TaskPanel",
       {"Popup/TaskIndex", "Popup/TaskTitle", "Popup/TaskDes", "Popup/CompleteButton", "Popup/CloseButton"}},
      {"FloatResourceImage", {"WoodImage/ResourceImage", "WoodImage/Count"}},
      {"ResourceMovingImage", {"Resource/ResourceImage"}},
  };
  for (const auto& [key, paths] : lookUps) {
    // Stops here on a missing key, as the lookups below need the template to load.
    ASSERT_TRUE(Assets::Has(key)) << key;
    for (const char* path : paths)
      EXPECT_TRUE(Assets::Load<Template>(key)->Dormant().Find(path)) << key << ": " << path;
  }
}

TEST(ContentTest, TheFontHasEveryCharacterOfTheCodeAndTheTables) {
  Scenario game;
  const auto check = [](const std::string& line, const std::string& place) {
    // Lines of plain ASCII are passed over. The byte must be unsigned: as a signed char, a UTF-8
    // byte such as 0xE4 is negative, would pass the test and hide the line.
    if (std::ranges::all_of(line, [](unsigned char byte) { return byte < 0x80; })) return;
    EXPECT_EQ(Label::MissingGlyphs(line), "") << place;
  };
  ForEachLineOfTheGame(check);
  ForEachLine(PackagedFiles::Location(), check);
}

TEST(ContentTest, ViewTowersReachEveryIslandOfASeamlessMap) {
  Scenario game;
  for (const auto& [index, tile] : WorldGrid::mapTiles) {
    EXPECT_LT(Distance(tile->object.Position(), hex::OffsetOf(index)), 0.001f) << tile->object.name;
  }
  // Each round buys a step on every island that can be entered by then.
  for (bool hasBought = true; std::exchange(hasBought, false);) {
    for (const auto& [index, tile] : WorldGrid::islandTiles) {
      // Leaving out towers at full range is what ends the rounds: once a pass buys nothing, the
      // flag that exchange() cleared stays false.
      if (!IslandTile::CanEnter(index) || tile->mapTileData().visableDistance == GameControl::kMaxViewRange)
        continue;
      tile->AddVisable();
      hasBought = true;
    }
  }
  EXPECT_EQ(Game().islandPrefabDic.size(), 12);
  for (const auto& [index, island] : Game().islandPrefabDic) {
    ASSERT_TRUE(IslandTile::CanEnter(index)) << island->islandName;
    EXPECT_TRUE(WorldGrid::islandTiles.at(index)->object.name.ends_with(island->object.name))
        << island->islandName;
  }
}

// Where two of them overlap they keep forcing each other out, and their buttons vanish under the finger.
void ExpectExclusiveZonesApart(const Object& island) {
  const auto zones = island.GetAllInChildren<Interaction>();
  for (const Interaction* a : zones) {
    for (const Interaction* b : zones) {
      // Stopping at itself compares each pair once: the third zone meets the first and second, and
      // the second meets the first.
      if (a == b) break;
      if (!a->isOnly || !b->isOnly) continue;
      // Radii of 2 and 3 need more than 5 between the centres; touching circles fail.
      EXPECT_GT(Distance(a->object.Position(), b->object.Position()), a->radius + b->radius)
          << a->object.name << " and " << b->object.name;
    }
  }
}

TEST(ContentTest, EveryIslandCanBeEnteredAndLeavesNoLoadBehind) {
  Scenario game(R"({"PlayerData": {"level": 50, "health": 5500}})");
  const auto tour = [&game] {
    for (const auto& [index, island] : Game().islandPrefabDic) {
      SCOPED_TRACE(island->islandName);
      game.Visit(index.x, index.z);
      EXPECT_EQ(game.All<VisableTower>().size(), 1);
      EXPECT_FALSE(island->visableTowerResource.group.empty());
      EXPECT_FALSE(island->resourcesTypes.empty());
      EXPECT_THAT(game.All<Treasure>(), testing::Not(IsEmpty()));
      ExpectExclusiveZonesApart(Game().curIsland->object);
      for (const Label* label : game.All<Label>()) EXPECT_EQ(Label::MissingGlyphs(label->text), "");
      while (game.CanPress("Popup/CloseBtn")) game.TapOn("Popup/CloseBtn");
    }
    // Ends each tour on the same island, so that the counts taken after it compare.
    game.Visit(0, 0);
  };
  tour();
  // Taken after a first tour, when whatever is loaded once and kept is already there. A key
  // missing from it counts as 0 below, and a leak of one a tour adds 2, which fails.
  std::map<std::string, int> loads = Assets::OpenLoads();
  const int shelved = Scene::Shelf().ChildCount();
  tour();
  tour();
  // Two tours lie between the counts, so one copy left behind by each visit to 12 islands would
  // add 24 and exceed the margin.
  EXPECT_LT(Scene::Shelf().ChildCount(), shelved + 10) << "dormant copies outlive their templates";
  // A load that an island holds may be there on one visit and not on the next; a leak grows with each tour.
  for (const auto& [key, count] : Assets::OpenLoads()) EXPECT_LT(count, loads[key] + 2) << key;
  EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

}  // namespace
}  // namespace velmarin
